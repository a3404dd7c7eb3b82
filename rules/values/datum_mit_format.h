#pragma once

// A date as a text, together with the format that it is written in, and the ways to complete one that lacks parts.
//
//     DatumMitFormat datum("01.02.", "dd.MM.");
//     datum.ergaenzeJahr(2015);  // "01.02.2015" under "dd.MM.yyyy"

#include <string>
#include <string_view>
#include <utility>

namespace mirdakrules_25_0 {

/// One end of a date range.
class Bereichsgrenze {
public:
    constexpr explicit Bereichsgrenze(bool anfang) : anfang_(anfang) {}

    constexpr bool istAnfang() const { return anfang_; }
    /// 0 for the start, 1 for the end.
    constexpr int getWert() const { return anfang_ ? 0 : 1; }
    /// The month to assume where a date has none.
    std::string getStandardMonat() const { return anfang_ ? "01" : "12"; }

    bool operator==(const Bereichsgrenze& other) const = default;

private:
    bool anfang_;
};

inline constexpr Bereichsgrenze BEREICH_ANFANG(true);
inline constexpr Bereichsgrenze BEREICH_ENDE(false);

/// A letter of a date format ('d', 'M' or 'y') with a text for that part. The text must outlive it.
class DatumPart {
public:
    constexpr DatumPart(char typ, std::string_view wert) : typ_(typ), wert_(wert) {}

    char getTyp() const { return typ_; }
    std::string getWert() const { return std::string(wert_); }
    bool istEnthaltenIn(std::string_view format) const { return format.find(typ_) != std::string_view::npos; }

    /// The texts take no part.
    bool operator==(const DatumPart& other) const { return typ_ == other.typ_; }

private:
    char typ_;
    std::string_view wert_;
};

/// The format's first character that is not 'd', 'M' or 'y'; empty if there is none.
std::string getDatumTrenner(std::string_view format);

class DatumMitFormat {
public:
    DatumMitFormat(std::string_view wert, std::string_view format) : wert_(wert), format_(format) {}

    const std::string& getWert() const { return wert_; }
    const std::string& getFormat() const { return format_; }
    void setWert(std::string wert) { wert_ = std::move(wert); }

    /// Appends the year to a date whose format has none.
    void ergaenzeJahr(int jahr);

    /// If only one of text and format ends with the separator, appends it to the other.
    void gleicheSchlusstrennerAn();

    /// Puts the first or the last month and day in front, as far as the format lacks them. Finding the last day
    /// throws like `konvertiereDatum`.
    void ergaenzeTagUndMonat(const Bereichsgrenze& grenze);

private:
    std::string wert_;
    std::string format_;
};

}  // namespace mirdakrules_25_0
