#pragma once

// The formats of single dates and of date ranges. A value is checked in the form in which the caller wrote it.

#include "rules/formats/format_definition.h"
#include "rules/formats/format_parameter.h"

namespace mirdakrules_25_0 {

class DatumMitFormat;

class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumParameter& parameter);
    FormatDefinitionDatum(std::string_view datumsformat, bool mitJahrespruefung, TeilBekanntArt teilBekanntArt);

    int check(const PruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    FormatArt getArt() const override { return FormatArt::Datum; }
    bool brauchtKonvertierung(const DarstellungsOptionen& optionen) const override;

    /// The internal format of one date, such as "dd.MM.yyyy".
    const std::string& getFormat() const { return datumsformat_; }
    /// The placeholder for the required format in this kind's messages.
    virtual std::string_view getFormatPlatzhalter() const { return "<dateFormat>"; }
    bool hatTeilbekannt() const { return teilBekanntArt_ != TeilBekanntArt::Bekannt; }

    /// A format as messages show it: "TT.MM.JJJJ" for both "dd.MM.yyyy" and "d.M.yyyy".
    static std::string getMeldungsformat(std::string format);

protected:
    bool mitJahrespruefung() const { return mitJahrespruefung_; }
    /// A date of this format as the caller wrote it, completed so that the calendar can judge it.
    DatumMitFormat lese(std::string_view wert, const DarstellungsOptionen& optionen, int jahr) const;
    /// Sets the parameters that depend on the format of a whole value.
    void beschreibeWert(std::string feldtyp, const std::string& format);
    int meldeFehler(const PruefKontext& kontext, const std::string& meldungsformat, int nummer,
                    std::string_view key) const;

private:
    std::string wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                       const IDefdatenSteuernummer* defdaten) const override;

    std::string datumsformat_;
    bool mitJahrespruefung_;
    TeilBekanntArt teilBekanntArt_;
};

/// Two fully known dates with a separator between them.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichParameter& parameter);

    int check(const PruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    FormatArt getArt() const override { return FormatArt::DatumBereich; }
    std::string_view getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

    /// The internal separator between the two dates.
    const std::string& getBereichTrenner() const { return bereichTrenner_; }

private:
    std::string wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                       const IDefdatenSteuernummer* defdaten) const override;

    std::string bereichTrenner_;
};

}  // namespace mirdakrules_25_0
