#pragma once

// The parameter of a value transformation: the kind of conversion, with a text and an option for kinds that need them.

#include <string>
#include <utility>

namespace mirdakrules_25_0 {

/// What a transformation does beyond adapting the notation. Rounding is to a whole number.
enum Konvertierungsart : int {
    RUNDEN = 0,     ///< half away from zero
    AUFRUNDEN = 1,  ///< toward plus infinity
    ABRUNDEN = 2,   ///< toward minus infinity
    TRUNCATE = 3,   ///< cut a text to the target's length
    VORZEICHEN_WECHSEL = 4,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6,
    RUNDEN_UND_VORZEICHEN_WECHSEL = 7,
    WERTE_ZUORDNUNG = 8,       ///< look an enumeration's value up in the mapping of the two fields
    FOLGE_JAHR = 9,            ///< the same date a year later
    KONSTANTE_ZUORDNUNG = 10,  ///< the instruction's text in place of the value
    NONE = 11,
};

class TypisierterWert {
public:
    explicit TypisierterWert(std::string konstante) : typ_(KONSTANTE_ZUORDNUNG), wert_(std::move(konstante)) {}
    explicit TypisierterWert(int typ) : typ_(typ) {}
    TypisierterWert(int typ, std::string wert, bool flag) : typ_(typ), wert_(std::move(wert)), flag_(flag) {}

    int getTyp() const { return typ_; }
    const std::string& getWert() const { return wert_; }
    /// Tells the number transformation to turn a negative result into zero.
    bool getFlag() const { return flag_; }

private:
    int typ_;
    std::string wert_;
    bool flag_ = false;
};

}  // namespace mirdakrules_25_0
