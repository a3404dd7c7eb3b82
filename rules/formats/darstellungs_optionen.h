#pragma once

// The presentation options of one run or one query: a DarstellungsInformation, checked and parsed.
//
//     const DarstellungsOptionen optionen(meta.getDezimalTrenner(), information, meta.getJahrFuerDatumsergaenzung());

#include <string>
#include <string_view>

#include "rules/formats/darstellungs_information.h"
#include "rules/formats/datums_optionen.h"

namespace mirdakrules_25_0 {

class DarstellungsOptionen {
public:
    /// `dezimalTrennerVorgabe` is the data type's internal separator, and `jahr` completes dates that have none.
    /// Throws UngueltigeDarstellungsInformationException for the first fault of the information.
    DarstellungsOptionen(char dezimalTrennerVorgabe, const DarstellungsInformation& information, int jahr);

    /// The caller presents its values in the internal form, so that no value of any format needs a conversion.
    bool istLeer() const { return information_.istLeer(); }

    const std::string& getWert(std::string_view schluessel) const { return getWert(schluessel, information_); }
    static const std::string& getWert(std::string_view schluessel, const DarstellungsInformation& information) {
        return information.getWert(schluessel);
    }

    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getDezimalTrennerVorgabe() const { return dezimalTrennerVorgabe_; }
    bool istDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    bool istDezimalTrennerKomma() const { return dezimalTrenner_ != '.'; }
    /// The point (index 0) or the comma (index 1) as the text of a pattern.
    static std::string getDezimalTrennerMuster(int index) { return index == 0 ? "\\." : ","; }

    /// The caller's texts for yes and no, or NULL_WERT. They are the same for every field.
    const std::string& getWertWahr([[maybe_unused]] std::string_view feld = "") const { return wertWahr_; }
    const std::string& getWertFalsch([[maybe_unused]] std::string_view feld = "") const { return wertFalsch_; }

    bool istKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool istKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    // Dates: see DatumsOptionen. Empty options convert nothing.
    std::string getAnzeigeFormat(const std::string& format) const;
    std::string getBereichTrenner(const std::string& vorgabe) const;
    bool erlaubtSchlusspunkt(const std::string& format) const;
    int getMinLaengeDatum(const std::string& format) const;
    int getMaxLaengeDatum(const std::string& format) const;
    int getMinLaengeDatumBereich(const std::string& format, const std::string& vorgabeTrenner) const;
    int getMaxLaengeDatumBereich(const std::string& format, const std::string& vorgabeTrenner) const;
    std::string konvertiereDatum(const std::string& wert, const std::string& format, bool teilbekannt) const;
    std::string konvertiereDatumZurAnzeige(const std::string& wert, const std::string& format, bool teilbekannt) const;
    std::string konvertiereDatumBereich(const std::string& wert, const std::string& format,
                                        const std::string& trenner) const;
    std::string konvertiereDatumBereichZurAnzeige(const std::string& wert, const std::string& format,
                                                  const std::string& trenner) const;

private:
    DarstellungsInformation information_;
    DatumsOptionen datumsOptionen_;
    std::string wertWahr_;
    std::string wertFalsch_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
    bool dezimalTrennerGesetzt_;
    char dezimalTrennerVorgabe_;
    char dezimalTrenner_;
};

}  // namespace mirdakrules_25_0
