/*
 * Completes partial dates by changing text and format in step, so that a text that fitted its
 * format still does.
 */
#include "rules/values/datum_mit_format.h"

#include "rules/values/datumsformat.h"

namespace mirdakrules_25_0 {

std::string getDatumTrenner(std::string_view format) {
    const std::size_t position = format.find_first_not_of("dMy");
    return position == std::string_view::npos ? std::string() : std::string(1, format[position]);
}

void DatumMitFormat::ergaenzeJahr(int jahr) {
    if (format_.find('y') != std::string::npos) {
        return;
    }
    // "dd.MM" gets a separator first, "dd.MM." does not. A format without one yields an empty
    // separator, which any text ends with, so nothing is added.
    if (const std::string trenner = getDatumTrenner(format_); !format_.ends_with(trenner)) {
        format_ += trenner;
        wert_ += trenner;
    }
    format_ += "yyyy";
    wert_ += std::to_string(jahr);
}

void DatumMitFormat::gleicheSchlusstrennerAn() {
    const std::string trenner = getDatumTrenner(format_);
    if (wert_.ends_with(trenner) != format_.ends_with(trenner)) {
        (wert_.ends_with(trenner) ? format_ : wert_) += trenner;
    }
}

void DatumMitFormat::ergaenzeTagUndMonat(const Bereichsgrenze& grenze) {
    const std::string trenner = getDatumTrenner(format_);
    // The month has to be filled in before the day, because the last day depends on it.
    if (format_.find('M') == std::string::npos) {
        format_ = "MM" + trenner + format_;
        wert_ = grenze.getStandardMonat() + trenner + wert_;
    }
    if (format_.find('d') == std::string::npos) {
        format_ = "dd" + trenner + format_;
        // A provisional first day makes the text readable under the extended format: "02.2016"
        // becomes "01.02.2016", which gives 29.
        const std::string tag = grenze.istAnfang() ? "01" : letzterTagDesMonats({"01" + trenner + wert_, format_});
        wert_ = tag + trenner + wert_;
    }
}

}  // namespace mirdakrules_25_0
