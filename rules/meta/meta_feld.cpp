// A field's construction and its properties. What takes a value of the field is in meta_feld_werte.cpp.

#include "rules/meta/meta_feld.h"

#include <algorithm>
#include <map>

#include "rules/formats/format_string.h"
#include "rules/ids/identifier.h"
#include "rules/ids/pfad.h"
#include "rules/meta/abfragen.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {

namespace {

using boost::any;

std::vector<int> leseNummern(std::string_view liste) {
    std::vector<int> nummern;
    if (!liste.empty()) {
        parseIntListe(liste, nummern);
    }
    return nummern;
}

// A 0 in the list stands for every number: {0, 3} gives true, while {1, 2} and an empty list give
// false.
bool giltFuerJedeNummer(const std::vector<int>& nummern) {
    return std::find(nummern.begin(), nummern.end(), 0) != nummern.end();
}

// The member pointer spalte selects the text, kz or sb, that is stored under the pair (von, bis).
// A later entry overwrites an earlier one for the same pair, which matches the backward search in
// findeKennzahl.
any getKennzahlTabelle(const MetaFeld& feld, std::string_view KennzahlBeschreibung::*spalte) {
    std::map<std::pair<unsigned long, unsigned long>, std::string> tabelle;
    for (const KennzahlBeschreibung& kennzahl : feld.getKennzahlen()) {
        tabelle[{kennzahl.von, kennzahl.bis}] = kennzahl.*spalte;
    }
    return tabelle;
}

/// The shortest or longest length of a field's values, as an int.
any getLaenge(const MetaFeld& feld, std::string_view schluessel) {
    const IFormatDefinition& format = *feld.getFormatDefinition();
    const bool laengste = schluessel == KEY_MaxLaenge;
    const std::string feldtyp = feld.getFeldtyp();
    if (feldtyp == "Enumeration") {
        // The length comes from the allowed values: "1", "12" and "123" give 1 as the shortest and
        // 3 as the longest. The count is of chars, and an empty list gives 0 before an end
        // iterator could be dereferenced.
        const auto& werte = boost::any_cast<const std::vector<std::string>&>(format.getWert(KEY_EnumerationWerte));
        const auto grenzen = std::minmax_element(werte.begin(), werte.end(),
                                                 [](const auto& a, const auto& b) { return a.size() < b.size(); });
        return werte.empty() ? 0 : static_cast<int>((laengste ? grenzen.second : grenzen.first)->size());
    }
    // Both tests are needed: a string format whose type is not "String" falls through to the
    // stored property below.
    if (const auto* text = dynamic_cast<const FormatDefinitionString*>(&format);
        text != nullptr && feldtyp == "String") {
        return laengste ? text->getMaxLaengeMeta() : text->getMinLaengeMeta();
    }
    const any& laenge = format.getWert(schluessel);
    // A stored long is narrowed to int, as in the enumeration branch. A value of another type, or
    // an empty one, goes out unchanged.
    const long* lang = boost::any_cast<long>(&laenge);
    return lang == nullptr ? laenge : any(static_cast<int>(*lang));
}

// Each entry fixes the type that a caller has to cast to, so changing one breaks callers only at
// run time; KEY_MaxZeile, for instance, gives a long. KEY_Pflichtfeld is true only if the list
// contains 0, so a field that is mandatory just for certain numbers reads as false.
constexpr Eigenschaft<MetaFeld> EIGENSCHAFTEN[] = {
    {KEY_Name, [](const auto& f) { return any(f.getName()); }},
    {KEY_PfadName, [](const auto& f) { return any(f.getPfadName()); }},
    {KEY_UniqueName, [](const auto& f) { return any(f.getUniqueName()); }},
    {KEY_MaxZeile, [](const auto& f) { return any(long{f.getMaxZeile()}); }},
    {KEY_PfadeUndMaxIndices, [](const auto& f) { return any(f.getPfadeUndMaxIndices()); }},
    {KEY_MinLaenge, [](const auto& f) { return getLaenge(f, KEY_MinLaenge); }},
    {KEY_MaxLaenge, [](const auto& f) { return getLaenge(f, KEY_MaxLaenge); }},
    {KEY_KZ, [](const auto& f) { return getKennzahlTabelle(f, &KennzahlBeschreibung::kz); }},
    {KEY_SB, [](const auto& f) { return getKennzahlTabelle(f, &KennzahlBeschreibung::sb); }},
    {KEY_FormatKennzeichen, [](const auto& f) { return alsText(f.getFormatKennzeichen()); }},
    {KEY_Sonderdruck, [](const auto& f) { return alsText(f.getSonderdruck()); }},
    {KEY_EingefuegtKennzeichen, [](const auto& f) { return alsText(f.getEingefuegtKennzeichen()); }},
    {KEY_VordruckZeilennummer, [](const auto& f) { return alsText(f.getVordruckZeilennummer()); }},
    {KEY_DruckText, [](const auto& f) { return alsText(f.getDruckText()); }},
    {KEY_OberflaechenText, [](const auto& f) { return alsText(f.getOberflaechenText()); }},
    {KEY_ErsteSeiteFeld, [](const auto& f) { return any(f.istErsteSeiteFeld()); }},
    {KEY_GlobalesFeld, [](const auto& f) { return any(f.istGlobalesFeld()); }},
    {KEY_NutzdatenFeld, [](const auto& f) { return any(f.istNutzdatenFeld()); }},
    {KEY_Pflichtfeld, [](const auto& f) { return any(giltFuerJedeNummer(f.getPflichtfeldListe())); }},
    {KEY_VordruckPflichtfeld, [](const auto& f) { return any(giltFuerJedeNummer(f.getVordruckPflichtfeldListe())); }},
    {KEY_DezimalTrenner, [](const auto& f) { return any(f.getBesitzer().getBeschreibung().dezimaltrenner); }},
    // Callers find the internal number here; "InterneNr" is empty.
    {KEY_Validierung, [](const auto& f) { return any(f.getInterneNummer()); }},
};

// clang-format off
constexpr std::string_view FORMAT_SCHLUESSEL[] = {
    KEY_Feldtyp, KEY_Muster, KEY_Fehlertext, KEY_Zeilenumbruch, KEY_Nachkommastellen, KEY_MaxNachkommastellen,
    KEY_Vorzeichen, KEY_Vorkommastellen, KEY_NullErlaubt, KEY_FuehrendeNullen, KEY_Format, KEY_Zusatzpruefung,
    KEY_WertWahr, KEY_WertFalsch, KEY_EnumerationWerte, KEY_EnumerationOberflaechenwerte, KEY_TeilBekanntArt,
};
// clang-format on

const MetaContainer* getFormular(const MetaContainer* container) {
    return container->getEltern() == nullptr ? container : getFormular(container->getEltern());
}

/// Visits the containers that are an index level, from the form down to `container`.
template <class Besucher>
void besucheEbenen(const MetaContainer* container, const Besucher& besuche) {
    if (container == nullptr) {
        return;
    }
    // The recursion comes before the visit, so the levels arrive from the outside in. A container
    // with a maximum index of 0 is no level and is skipped.
    besucheEbenen(container->getEltern(), besuche);
    if (container->getMaxIndex() != 0) {
        besuche(*container);
    }
}

// With a maximum of 3 for the form, 0 for a container in it, 5 for the one inside that and a
// maxZeile of 2, the result is {3, 5, 2}. The field's own maximum is appended even if it is 0.
std::vector<int> bestimmeMaxIndizes(const MetaContainer& eltern, int maxZeile) {
    std::vector<int> maxIndizes;
    besucheEbenen(&eltern, [&](const MetaContainer& ebene) { maxIndizes.push_back(ebene.getMaxIndex()); });
    maxIndizes.push_back(maxZeile);
    return maxIndizes;
}

}  // namespace

// If the same list of maxima is already in the pool, insert returns the existing entry, so fields
// with equal levels share one list. The field keeps bare pointers to that entry, the table row,
// the format, the container and the model, so they must stay alive and in place while it is used.
MetaFeld::MetaFeld(const MetaDatenartVZApp& besitzer, const IFormatDefinition& format, const MetaContainer& eltern,
                   const FeldBeschreibung& beschreibung, int interneNummer, EbenenVorrat& ebenen)
    : besitzer_(&besitzer),
      beschreibung_(&beschreibung),
      format_(&format),
      eltern_(&eltern),
      formular_(getFormular(&eltern)),
      interneNummer_(interneNummer),
      maxUSB_(formular_->hatUSB() ? formular_->getMaxUSB() : OHNE_UNTERSACHBEREICH),
      maxIndizes_(&*ebenen.insert(bestimmeMaxIndizes(eltern, beschreibung.maxZeile)).first),
      name_(letzterPfadTeil(beschreibung.pfad)) {
    // A malformed list is to fail the construction, not a later query.
    getPflichtfeldListe();
    getVordruckPflichtfeldListe();
}

std::vector<int> MetaFeld::getPflichtfeldListe() const {
    return leseNummern(beschreibung_->pflichtfeldNummern);
}

std::vector<int> MetaFeld::getVordruckPflichtfeldListe() const {
    return leseNummern(beschreibung_->vordruckPflichtfeldNummern);
}

const std::set<std::string>* MetaFeld::getSchluessel() const {
    return &getFeldSchluessel();
}

boost::any MetaFeld::getWert(std::string_view schluessel) const {
    // The field's own properties go first, then those of its format. Only a key found in neither
    // table reaches the check, which throws for an unknown key; a known key without a source gives
    // an empty value.
    if (std::optional<any> wert = liesEigenschaft(EIGENSCHAFTEN, *this, schluessel)) {
        return std::move(*wert);
    }
    if (std::ranges::find(FORMAT_SCHLUESSEL, schluessel) != std::end(FORMAT_SCHLUESSEL)) {
        return format_->getWert(schluessel);
    }
    pruefeSchluessel(*this, schluessel);
    return {};
}

std::string MetaFeld::getFeldtyp() const {
    return boost::any_cast<std::string>(format_->getWert(KEY_Feldtyp));
}

std::string_view MetaFeld::getFormatKennzeichen() const {
    // The reference matters: the returned view points at the character inside the table row, and a
    // local copy would be gone after the return. A null character or a space counts as no mark.
    const char& zeichen = beschreibung_->formatKennzeichen;
    return zeichen == '\0' || zeichen == ' ' ? std::string_view() : std::string_view(&zeichen, 1);
}

PfadeUndMaxIndices MetaFeld::getPfadeUndMaxIndices() const {
    PfadeUndMaxIndices ebenen;
    besucheEbenen(eltern_,
                  [&](const MetaContainer& ebene) { ebenen.emplace_back(ebene.getPfadName(), ebene.getMaxIndex()); });
    ebenen.emplace_back(getPfadName(), getMaxZeile());
    return ebenen;
}

std::string MetaFeld::getKZ(unsigned long ersterIndex, unsigned long letzterIndex) const {
    const KennzahlBeschreibung* kennzahl = findeKennzahl(ersterIndex, letzterIndex);
    return std::string(kennzahl == nullptr ? "" : kennzahl->kz);
}

std::string MetaFeld::getSB(unsigned long ersterIndex, unsigned long letzterIndex) const {
    const KennzahlBeschreibung* kennzahl = findeKennzahl(ersterIndex, letzterIndex);
    return std::string(kennzahl == nullptr ? "" : kennzahl->sb);
}

const KennzahlBeschreibung* MetaFeld::findeKennzahl(unsigned long ersterIndex, unsigned long letzterIndex) const {
    // Forms with equal entries for all their indexes are looked up under index 1. With a maximum
    // of 5, index 4 becomes 1, while 0 and 6 stay as they are and match only entries of their own.
    // cmp_less_equal compares by value, so a negative maximum would not turn into a huge unsigned
    // number.
    if (formular_->hatGleicheKennzahlen() && ersterIndex != 0 &&
        std::cmp_less_equal(ersterIndex, formular_->getMaxIndex())) {
        ersterIndex = 1;
    }
    // Of two entries for one place the later holds.
    const auto& kennzahlen = getKennzahlen();
    const auto treffer =
        std::find_if(kennzahlen.rbegin(), kennzahlen.rend(), [&](const KennzahlBeschreibung& kennzahl) {
            // Both bounds must match exactly; an entry for 1 to 3 does not answer a query for 2 to
            // 2.
            return kennzahl.von == ersterIndex && kennzahl.bis == letzterIndex;
        });
    return treffer == kennzahlen.rend() ? nullptr : &*treffer;
}

}  // namespace mirdakrules_25_0
