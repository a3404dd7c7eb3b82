#pragma once

// The transformation of each family of field types, with the kinds of conversion that it allows. Callers get them from
// `getWertTransformation`.

#include <string>

#include "rules/transfer/wert_transformation.h"

namespace mirdakrules_25_0 {

/// Cuts a text only when told to.
class WertTransformationString final : public WertTransformation {
public:
    WertTransformationString() : WertTransformation({TRUNCATE, KONSTANTE_ZUORDNUNG, NONE}) {}
    std::string transformiere(const std::string& wert, const TypisierterWert& anweisung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

/// Gives a number the target's decimal separator and at least its decimals. It rounds first and then changes the sign;
/// NONE never rounds. Arithmetic on a number that is too large throws std::runtime_error.
class WertTransformationZahl final : public WertTransformation {
public:
    WertTransformationZahl()
        : WertTransformation({RUNDEN, AUFRUNDEN, ABRUNDEN, VORZEICHEN_WECHSEL, AUFRUNDEN_UND_VORZEICHEN_WECHSEL,
                              ABRUNDEN_UND_VORZEICHEN_WECHSEL, RUNDEN_UND_VORZEICHEN_WECHSEL, NONE}) {}
    std::string transformiere(const std::string& wert, const TypisierterWert& anweisung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

/// Into another date field. A part of the date that the target needs and the source lacks throws a plain
/// std::exception.
class WertTransformationDatum final : public WertTransformation {
public:
    WertTransformationDatum() : WertTransformation({FOLGE_JAHR, KONSTANTE_ZUORDNUNG, NONE}) {}
    std::string transformiere(const std::string& wert, const TypisierterWert& anweisung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

/// Into another date range, each half like a date.
class WertTransformationDatumBereich final : public WertTransformation {
public:
    WertTransformationDatumBereich() : WertTransformation({KONSTANTE_ZUORDNUNG, NONE}) {}
    std::string transformiere(const std::string& wert, const TypisierterWert& anweisung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

/// Into the target's word for yes.
class WertTransformationJa final : public WertTransformation {
public:
    WertTransformationJa() : WertTransformation({KONSTANTE_ZUORDNUNG, NONE}) {}
    std::string transformiere(const std::string& wert, const TypisierterWert& anweisung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

/// Into the words of a target that has both.
class WertTransformationJaNein final : public WertTransformation {
public:
    WertTransformationJaNein() : WertTransformation({KONSTANTE_ZUORDNUNG, NONE}) {}
    std::string transformiere(const std::string& wert, const TypisierterWert& anweisung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

/// Through the value mapping of the two fields. A value that it lacks stays.
class WertTransformationEnumeration final : public WertTransformation {
public:
    WertTransformationEnumeration() : WertTransformation({WERTE_ZUORDNUNG, KONSTANTE_ZUORDNUNG, NONE}) {}
    std::string transformiere(const std::string& wert, const TypisierterWert& anweisung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

/// A predefined type has one notation, so the value stays.
class WertTransformationVordefiniert final : public WertTransformation {
public:
    WertTransformationVordefiniert() : WertTransformation({KONSTANTE_ZUORDNUNG, NONE}) {}
    std::string transformiere(const std::string& wert, const TypisierterWert& anweisung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

}  // namespace mirdakrules_25_0
