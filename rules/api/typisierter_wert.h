#pragma once

// The parameter of a value transformation: the kind of conversion, with a text and an option for kinds that need them.

#include <string>
#include <utility>

namespace mirdakrules_25_0 {

/// The conversion kind that assigns a constant.
inline constexpr int KONSTANTE_ZUORDNUNG = 10;

class TypisierterWert {
public:
    explicit TypisierterWert(std::string konstante) : typ_(KONSTANTE_ZUORDNUNG), wert_(std::move(konstante)) {}
    explicit TypisierterWert(int typ) : typ_(typ) {}
    TypisierterWert(int typ, std::string wert, bool flag) : typ_(typ), wert_(std::move(wert)), flag_(flag) {}

    int getTyp() const { return typ_; }
    const std::string& getWert() const { return wert_; }
    /// An option of the number transformation.
    bool getFlag() const { return flag_; }

private:
    int typ_;
    std::string wert_;
    bool flag_ = false;
};

}  // namespace mirdakrules_25_0
