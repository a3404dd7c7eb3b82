#pragma once

// The rule runtime: everything that a rule may ask about the declaration, and the way it reports. One object serves
// one validation run.
//
//     laufzeit.setAktuelleRegel("/TALV/AnlTALV801/AllgemeineAngaben/Talv_600013", 0, false);
//     if (laufzeit.istWahr(laufzeit.sindTeilweiseVorhanden(indizes, anschrift))) {
//         laufzeit.fuegeFehlerEin("6000023", indizes, "600013", text);
//     }
//
// `indizes` is always the rule's current position, which a reference's "e" stands for. A field is usable unless its
// value failed the formal check or a partial check does not cover it. No condition holds because of a field that is
// not usable.

#include <cstddef>
#include <exception>
#include <set>
#include <string>
#include <string_view>

#include "rules/api/ergebnis.h"
#include "rules/log/validation_logger.h"
#include "rules/runtime/feld_leser.h"
#include "rules/runtime/feld_referenz.h"
#include "rules/values/qim_date.h"
#include "rules/values/qim_rational_number.h"

namespace mirdakrules_25_0 {

struct ValidierungsModus;

class BedingungsOperatorHelper {
public:
    /// Owns none of them.
    BedingungsOperatorHelper(IErgebnis* ergebnis, const ValidierungsZustand* zustand, const ValidationLogger* logger,
                             const ValidierungsModus* modus, const IMetaDataValidierung* meta);

    // ---- The rule's frame (regel_rahmen.cpp)

    /// With a `regelArt` other than 0 the rule reports hints.
    void setAktuelleRegel(std::string_view regelPfad, int regelArt, bool proUntersachbereich);
    const std::string& getAktuelleRegel() const { return aktuelleRegel_; }
    const ValidierungsZustand* getZustand() const { return zustand_; }

    /// If not, logs that the current rule is not evaluated.
    bool sindUsbIndexFelderGueltig() const;
    bool hatUngueltigeUsbIndexFelder() const { return zustand_->hatUngueltigeUsbIndexFelder(); }
    /// The sub-areas have the running numbers from 1 to this.
    int getAnzahlUntersachbereiche() const { return zustand_->getMaxIndex(0); }
    int getMaxZeilenIndex() const { return zustand_->getMaxZeilenIndex(); }
    int getMaxIndexEbene(std::size_t ebene) const { return zustand_->getMaxIndexEbene(ebene); }
    /// The first row after that of `indizes` in which one of the fields has a value; 0 if there is none. With it a
    /// rule that cannot fire in an empty row visits only the filled ones.
    int getNaechsteBelegteZeile(const Indizes& indizes, const FeldListe& liste) const;

    /// Starts a partial check, from the state's relevant identifiers.
    void setzeIndexFilter();
    bool istFuerAlleUntersachbereicheGeprueft(const std::string& feldname) const;

    Zeitstempel getZeitstempel() const { return logger_->getZeitstempel(); }
    void logDauer(std::string_view regelName, int index, const Zeitstempel& start) const {
        logger_->logDauer(regelName, index, start);
    }
    void logRegelWirdGeprueft(std::string_view regel) const { logger_->regelWirdGeprueft(regel); }
    void logRegelNichtAusgewertet(std::string_view text) const { logger_->regelNichtAusgewertet(aktuelleRegel_, text); }
    [[noreturn]] void werfeValidatorException(const std::string& text) const;

    // ---- Reporting (meldungen.cpp)

    void fuegeFehlerEin(std::string_view feldId, const Indizes& indizes, std::string_view regelId,
                        std::string_view text);
    void fuegeFehlerEin(std::string_view feldId, const Indizes& indizes, std::string_view regelId, int kategorie,
                        std::string_view text);
    void fuegeMeldungEin(const IIdentifier& feld, std::string_view regelId, int kategorie, std::string_view text);
    void fuegeAusnahmeEin(const IIdentifier& feld, std::string_view regelId, const std::exception& ausnahme);
    /// A placeholder stands between dollar signs: a field reference gives the field's name, or with ".Wert" its
    /// value; "#1" gives an index of `feld`, "#+1" its row plus one; "$$" gives a dollar sign.
    std::string ersetzePlatzhalter(const IIdentifier& feld, std::string_view text) const;

    // ---- Values (feldwerte.cpp). An absent field is the empty text, or a 0 that can move both ways.

    /// Throws boost::bad_lexical_cast for a reference with a range, as does every operation on a single field.
    static IdentifierImpl erzeugeIdentifier(const Indizes& indizes, const FeldReferenz& referenz);

    QIMString getText(const IIdentifier& feld) const { return leser_.lies(feld).getText(); }
    QIMString getText(const Indizes& indizes, const FeldReferenz& feld) const { return lies(indizes, feld).getText(); }
    QIMRationalNumber getZahl(const IIdentifier& feld) const { return leser_.lies(feld).getZahl(); }
    QIMRationalNumber getZahl(const Indizes& indizes, const FeldReferenz& feld) const {
        return lies(indizes, feld).getZahl();
    }
    std::string_view getWertText(const IIdentifier& feld) const { return leser_.lies(feld).getWertText(); }
    /// The characters from `von` up to, but not including, `bis`; empty unless the value has them all.
    QIMString getTeilText(const IIdentifier& feld, int von, int bis) const;
    /// 0 unless those characters are digits.
    QIMRationalNumber getZahlAusTeilText(const IIdentifier& feld, int von, int bis) const;
    QIMRationalNumber getTextLaenge(const IIdentifier& feld) const;
    QIMRationalNumber getLaufendeNummer(const IIdentifier& feld) const;
    QIMRationalNumber getAnzahlBeteiligte() const;
    /// How many instances of the form a sub-area has.
    QIMRationalNumber getIndexWert(std::string_view formular, int usb) const;
    bool istVerwendbar(const IIdentifier& feld) const { return leser_.lies(feld).istVerwendbar(); }
    bool istZahlFeld(const FeldReferenz& feld) const;
    static bool istAktuellePosition(std::string_view teil) { return teil == "e"; }

    // ---- Presence (vorhandensein.cpp)

    /// WAHR if present, UNSICHER if absent, FALSCH if not usable.
    Wahrheitswert vorhandenStatus(const IIdentifier& feld) const;
    Wahrheitswert sindAlleVorhanden(const Indizes& indizes, const FeldListe& liste) const;
    Wahrheitswert istEinerVorhanden(const Indizes& indizes, const FeldListe& liste) const;
    Wahrheitswert istKeinerVorhanden(const Indizes& indizes, const FeldListe& liste) const;
    Wahrheitswert sindTeilweiseVorhanden(const Indizes& indizes, const FeldListe& liste) const;
    Wahrheitswert istEinerNichtVorhanden(const Indizes& indizes, const FeldListe& liste) const;
    Wahrheitswert istMehrAlsEinerVorhanden(const Indizes& indizes, const FeldListe& liste) const;
    Wahrheitswert istNichtGenauEinerVorhanden(const Indizes& indizes, const FeldListe& liste) const;

    /// 0 stands for any running number or any sub-area.
    Wahrheitswert istFormularVorhanden(std::string_view formular, int lfdNr, int usb) const;
    /// Never holds in a partial check.
    Wahrheitswert istFormularNichtVorhanden(std::string_view formular, int lfdNr, int usb) const;
    Wahrheitswert hatLueckeInLaufendenNummern(std::string_view formular, int lfdNr, int usb) const;
    /// Throws ValidatorException if the caller gave no condition of that name.
    Wahrheitswert pruefeApplikationsbedingung(const std::string& name, const IIdentifier& feld) const;

    // ---- Aggregates (aggregate.cpp). One field that is not usable makes the whole not relevant.

    /// How values fold into one, and in which direction a missing value could still move the result.
    struct Combiner {
        QIMRationalNumber (QIMRationalNumber::*verknuepfe)(const QIMRationalNumber&) const;
        bool kannGroesserWerden;
        bool kannKleinerWerden;

        QIMRationalNumber kombiniere(const QIMRationalNumber& bisher, const QIMRationalNumber& neu, bool erstes) const {
            return erstes ? neu : (bisher.*verknuepfe)(neu);
        }
    };
    static constexpr Combiner SummeCombiner{&QIMRationalNumber::operator+, true, true};
    static constexpr Combiner MaxWertCombiner{&QIMRationalNumber::max, true, false};
    static constexpr Combiner MinWertCombiner{&QIMRationalNumber::min, false, true};

    QIMRationalNumber kombiniere(const Indizes& indizes, const FeldListe& liste, const Combiner& combiner) const;
    QIMRationalNumber summe(const Indizes& indizes, const FeldListe& liste) const;
    QIMRationalNumber maxWert(const Indizes& indizes, const FeldListe& liste) const;
    QIMRationalNumber minWert(const Indizes& indizes, const FeldListe& liste) const;
    /// Mind that a set drops an equal value together with its flags.
    static QIMRationalNumber maxWert(const std::set<QIMRationalNumber>& werte);
    static QIMRationalNumber minWert(const std::set<QIMRationalNumber>& werte);
    /// Multiplies the first and the last reference position by position.
    QIMRationalNumber summeProdukte(const Indizes& indizes, const FeldListe& liste) const;

    QIMRationalNumber zaehleVorhandene(const Indizes& indizes, const FeldListe& liste) const;
    QIMRationalNumber zaehleGleicheTexte(const Indizes& indizes, std::string_view text, const FeldListe& liste) const;
    QIMRationalNumber zaehleGleicheZahlen(const Indizes& indizes, const QIMRationalNumber& zahl,
                                          const FeldListe& liste) const;
    /// Counts the leading combinations that have a value, over groups separated by ';' (see FeldGruppenIterator).
    QIMRationalNumber zaehleGruppen(const Indizes& indizes, std::string_view gruppen) const;
    QIMRationalNumber getMaxVorhandeneZeile(const Indizes& indizes, const FeldListe& liste) const;

    /// Toward minus infinity.
    static QIMRationalNumber runde(const QIMRationalNumber& x, int stellen) { return x.runde(stellen); }
    static QIMRationalNumber rundeAuf(const QIMRationalNumber& x, int stellen) { return x.rundeAuf(stellen); }
    static QIMRationalNumber rundeKaufmaennisch(const QIMRationalNumber& x, int stellen) {
        return x.rundeKaufmaennisch(stellen);
    }
    static QIMRationalNumber betrag(const QIMRationalNumber& x) { return x.abs(); }
    QIMRationalNumber runde(const IIdentifier& feld, int stellen) const { return runde(getZahl(feld), stellen); }
    QIMRationalNumber rundeAuf(const IIdentifier& feld, int stellen) const { return rundeAuf(getZahl(feld), stellen); }
    QIMRationalNumber rundeKaufmaennisch(const IIdentifier& feld, int stellen) const {
        return rundeKaufmaennisch(getZahl(feld), stellen);
    }
    QIMRationalNumber betrag(const IIdentifier& feld) const { return betrag(getZahl(feld)); }

    // ---- Comparisons (vergleiche.cpp), under a Vergleichsoperator. None holds for an empty text or not-a-date.

    static bool istWahr(Wahrheitswert wert) { return wert != Wahrheitswert::FALSCH; }
    static Wahrheitswert vergleiche(int vergleichsoperator, const QIMRationalNumber& a, const QIMRationalNumber& b) {
        return vergleicheWerte(vergleichsoperator, a, b);
    }
    Wahrheitswert vergleicheDatum(int vergleichsoperator, const QIMDate& a, const QIMDate& b) const;
    static Wahrheitswert vergleicheText(int vergleichsoperator, const QIMString& a, const QIMString& b);
    static Wahrheitswert vergleicheText(int vergleichsoperator, std::string_view a, const QIMString& b);
    static Wahrheitswert vergleicheText(int vergleichsoperator, std::string_view a, std::string_view b);
    static Wahrheitswert vergleicheTextMitLiteral(int vergleichsoperator, const QIMString& a, std::string_view b);
    static Wahrheitswert passtNichtZuMuster(int unbenutzt, const QIMString& wert, std::string_view muster);

    Wahrheitswert istInListe(const Indizes& indizes, const FeldReferenz& feld, const std::set<QIMString>& liste) const;
    Wahrheitswert istNichtInListe(const Indizes& indizes, const FeldReferenz& feld,
                                  const std::set<QIMString>& liste) const;
    Wahrheitswert istInZahlenListe(const Indizes& indizes, const FeldReferenz& feld,
                                   const std::set<QIMRationalNumber>& liste) const;
    Wahrheitswert istNichtInZahlenListe(const Indizes& indizes, const FeldReferenz& feld,
                                        const std::set<QIMRationalNumber>& liste) const;

    // ---- Dates (datumswerte.cpp). What is missing, malformed or not in the calendar is not-a-date.

    /// A partly known date is read as the first day that it could mean.
    QIMDate getDatum(const Indizes& indizes, const FeldReferenz& feld) const;
    QIMDate getDatumBereichAnfang(const IIdentifier& feld) const;
    QIMDate getDatumBereichEnde(const IIdentifier& feld) const;
    QIMDate getTeilbekanntesDatum(const IIdentifier& feld, bool anfang, std::string_view format) const;
    QIMDate erstelleDatum(std::string_view text, std::string_view format) const;
    static QIMDate erstelleDatum(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                                 const QIMRationalNumber& jahr);
    static QIMDate erstelleDatum(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                                 const QIMRationalNumber& jahrhundert, const QIMRationalNumber& jahr);
    QIMDate getAktuellesDatum() const;
    /// The first day of the assessment period.
    QIMDate getDatumAusMetadaten() const;

    static QIMRationalNumber getJahr(const QIMDate& datum) { return getDatumsTeil(datum, DATUMSFELD_JAHR); }
    static QIMRationalNumber getMonat(const QIMDate& datum) { return getDatumsTeil(datum, DATUMSFELD_MONAT); }
    static QIMRationalNumber getTag(const QIMDate& datum) { return getDatumsTeil(datum, DATUMSFELD_TAG); }
    static QIMRationalNumber getQuartal(const QIMDate& datum);
    /// b minus a, in whole units.
    static QIMRationalNumber differenzJahre(const QIMDate& a, const QIMDate& b);
    static QIMRationalNumber differenzMonate(const QIMDate& a, const QIMDate& b);
    static QIMRationalNumber differenzTage(const QIMDate& a, const QIMDate& b);

    // ---- Checks over several fields or rows (mehrfeld_pruefungen.cpp)

    Wahrheitswert enthaeltDoppelteTexte(const Indizes& indizes, const FeldListe& liste) const;
    Wahrheitswert enthaeltDoppelteZahlen(const Indizes& indizes, const FeldListe& liste) const;
    /// Throws std::runtime_error for a value that is no date range.
    Wahrheitswert ueberschneidenSichZeitraeume(const Indizes& indizes, const FeldListe& liste) const;
    /// Whether the current row is filled while the one before it is empty.
    Wahrheitswert zeilenNichtAufsteigend(const Indizes& indizes, const FeldListe& liste) const;
    Wahrheitswert sindZeilenLueckenlos(const Indizes& indizes, const FeldListe& liste) const;

    /// These compare as numbers if the first field of `listeA` is one, else as texts.
    Wahrheitswert istKeinWertEnthalten(const Indizes& indizes, const FeldListe& listeA,
                                       const std::set<std::string>& werte) const;
    Wahrheitswert istKeinWertEnthalten(const Indizes& indizes, const FeldListe& listeA, const FeldListe& listeB) const;
    Wahrheitswert istEinWertNichtEnthalten(const Indizes& indizes, const FeldListe& listeA,
                                           const std::set<std::string>& werte) const;
    Wahrheitswert istEinWertNichtEnthalten(const Indizes& indizes, const FeldListe& listeA,
                                           const FeldListe& listeB) const;

    /// Whether another row, looked for over the positions from `ebene` on, has the same values: WAHR if all fields are
    /// filled, UNSICHER if both rows lack the same ones. The first call fills the two sets and sets bit 0 of `merker`.
    Wahrheitswert sindZeilenGleich(const Indizes& indizes, const FeldListe& liste, int ebene,
                                   std::set<IndexVektor>& gleich, std::set<IndexVektor>& teilweiseGleich,
                                   unsigned& merker) const;
    /// Whether the second value that is given differs from the first four characters of the first.
    Wahrheitswert ersteVierZeichenWeichenAb(const Indizes& indizes, const FeldListe& liste) const;
    /// Whether the second value differs from the recipient of the federal state whose number begins the first. Throws
    /// std::runtime_error if the first does not begin with a number.
    Wahrheitswert steuernummernTextWeichtAb(const Indizes& indizes, const FeldListe& liste) const;

private:
    Zelle lies(const Indizes& indizes, const FeldReferenz& feld) const;
    IdentifierImpl getBerichtsIdentifier(const IIdentifier& feld) const;
    std::string loesePlatzhalterAuf(const IIdentifier& feld, std::string_view platzhalter) const;
    std::string getAnzeigeWert(const IIdentifier& feld) const;
    QIMDate getBereichsgrenze(const std::string& feldname, Zelle zelle, bool anfang) const;
    void findeGleicheZeilen(const IndexBereich& bereich, const FeldListe& liste, std::set<IndexVektor>& gleich,
                            std::set<IndexVektor>& teilweiseGleich) const;
    /// Whether the reference spans sub-areas of which a partial check covers only some.
    bool fehlenUntersachbereiche(const FeldReferenz& referenz) const;
    bool fehlenUntersachbereiche(const FeldListe& liste) const;

    const IMetaDataValidierung* meta_;
    IErgebnis* ergebnis_;
    const ValidationLogger* logger_;
    const ValidierungsModus* modus_;
    const ValidierungsZustand* zustand_;
    FeldLeser leser_;

    std::string aktuelleRegel_;
    int regelArt_ = 0;
    bool proUntersachbereich_ = false;
};

/// Names the data type by its year, or by its version if it has no year.
[[noreturn]] void werfeValidatorException(const std::string& text, const IMetaDataValidierung& meta);

}  // namespace mirdakrules_25_0
