#pragma once

// How a caller writes dates: from a field's internal format it derives the caller's format, and it converts between
// the two. With the order "JMT" and the separator "-", "dd.MM.yyyy" is shown as "yyyy-MM-dd".

#include <string>

#include "rules/formats/darstellungs_information.h"

namespace mirdakrules_25_0 {

class DatumMitFormat;
class DatumPart;

/// The date part that 'T', 'M' or 'J' stands for; throws std::runtime_error for any other letter.
const DatumPart& getDatumPart(char buchstabe);

std::string getTagesformat(bool nullenOptional);
std::string getMonatsformat(bool nullenOptional);
/// The format with two-digit days and months.
std::string mitFuehrendenNullen(std::string format);

class DatumsOptionen {
public:
    /// `jahr` completes dates that have none. Throws UngueltigeDarstellungsInformationException.
    DatumsOptionen(const DarstellungsInformation& information, int jahr);

    /// NULL_WERT when not set.
    const std::string& getDatumTrenner() const { return datumTrenner_; }
    /// NULL_WERT when not set.
    const std::string& getDatumBereichTrenner() const { return datumBereichTrenner_; }
    /// The format letters in the caller's order, such as "yMd"; empty when not set.
    const std::string& getReihenfolge() const { return reihenfolge_; }
    bool istNullenOptional() const { return nullenOptional_; }
    int getJahr() const { return jahr_; }

    std::string getAnzeigeFormat(const std::string& format) const;
    /// The caller's range separator, or else `vorgabe`.
    std::string getBereichTrenner(const std::string& vorgabe) const;
    /// Whether a date of this format may end in a point, as "01.02." does.
    bool erlaubtSchlusspunkt(const std::string& format) const;

    int getMinLaengeDatum(const std::string& format) const;
    int getMaxLaengeDatum(const std::string& format) const;
    int getMinLaengeDatumBereich(const std::string& format, const std::string& vorgabeTrenner) const;
    int getMaxLaengeDatumBereich(const std::string& format, const std::string& vorgabeTrenner) const;

    // The conversions expect a value that passed its check; `format` and `trenner` are always the internal ones.
    std::string konvertiereAnzeigeNachIntern(const std::string& wert, const std::string& format,
                                             bool teilbekannt) const;
    std::string konvertiereInternNachAnzeige(const std::string& wert, const std::string& format,
                                             bool teilbekannt) const;
    std::string konvertiereBereichAnzeigeNachIntern(const std::string& wert, const std::string& format,
                                                    const std::string& trenner) const;
    std::string konvertiereBereichInternNachAnzeige(const std::string& wert, const std::string& format,
                                                    const std::string& trenner) const;
    std::string umformatieren(DatumMitFormat datum, const std::string& zielformat) const;

private:
    void pruefeAngaben(const std::string& nullenOptional) const;
    std::string konvertiere(DatumMitFormat datum, const std::string& zielformat, bool teilbekannt) const;

    std::string datumTrenner_;
    std::string datumBereichTrenner_;
    std::string reihenfolge_;
    bool nullenOptional_;
    int jahr_;
};

}  // namespace mirdakrules_25_0
