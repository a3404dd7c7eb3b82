/*
 * Sets up the frame in which a rule is checked: the current rule, the index filter and the step to
 * the next filled row. setzeIndexFilter derives from the relevant identifiers which index
 * positions stay open and hands the result to leser_. The checks for missing Untersachbereiche ask
 * leser_ whether a filter is active, so the filter has to be set before them. What
 * setAktuelleRegel stores is used later by messages and comparisons.
 */
#include <algorithm>

#include "rules/api/exceptions.h"
#include "rules/meta/meta_funktionen.h"
#include "rules/runtime/bedingungs_operator_helper.h"

namespace mirdakrules_25_0 {
namespace {

/// Closes the positions at which `id` picks one of several possible indices.
void schliesseFestePositionen(IndexFilter& filter, const IIdentifier& id, const MetaFeld& feld) {
    // Position 0 of the filter belongs to the instance number, the last to the last index, those
    // between to the leading indices. With a filter of 4 entries, the indices {2, 5} close
    // positions 1 and 3 if both levels allow more than one value.
    const std::vector<int>& indizes = id.getIndizes();
    const std::vector<int>& maxIndizes = feld.getMaxIndizes();
    // maxIndizes is read at the same levels below, so it must not be the shorter list. Without
    // indices, back() would have no element.
    if (indizes.empty() || indizes.size() > maxIndizes.size()) {
        return;
    }
    if (id.getInstanznummer() != 0 && feld.hatUSB()) {
        filter.front() = false;
    }
    for (std::size_t ebene = 0; ebene + 1 < indizes.size(); ++ebene) {
        // Index 0 leaves the position open, and so does a level that allows a single value, where
        // there is nothing to pick.
        if (indizes[ebene] != 0 && maxIndizes[ebene] > 1) {
            filter[ebene + 1] = false;
        }
    }
    if (indizes.back() != 0 && maxIndizes.back() > 1) {
        filter.back() = false;
    }
}

}  // namespace

// zustand must not be null, as leser_ is built from the object behind it.
BedingungsOperatorHelper::BedingungsOperatorHelper(IErgebnis* ergebnis, const ValidierungsZustand* zustand,
                                                   const ValidationLogger* logger, const ValidierungsModus* modus,
                                                   const IMetaDataValidierung* meta)
    : meta_(meta), ergebnis_(ergebnis), logger_(logger), modus_(modus), zustand_(zustand), leser_(*zustand) {}

void BedingungsOperatorHelper::setAktuelleRegel(std::string_view regelPfad, int regelArt, bool proUntersachbereich) {
    aktuelleRegel_ = regelPfad;
    regelArt_ = regelArt;
    proUntersachbereich_ = proUntersachbereich;
}

// Logs the reason itself when it returns false.
bool BedingungsOperatorHelper::sindUsbIndexFelderGueltig() const {
    if (hatUngueltigeUsbIndexFelder()) {
        logRegelNichtAusgewertet(
            "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

// Gives the nearest filled row above the last index over the fields of the list, or 0 if there is
// none. After row 3, columns with the rows {1, 6} and {3, 5} give 5. indizes must not be empty.
int BedingungsOperatorHelper::getNaechsteBelegteZeile(const Indizes& indizes, const FeldListe& liste) const {
    int naechste = 0;
    for (const FeldReferenz& referenz : liste) {
        const std::span<const Wert> werte = leser_.getSpalte(referenz, referenz.getUntereEcke(indizes)).werte;
        // This binary search needs the values in ascending order of row.
        const auto wert = std::ranges::upper_bound(werte, indizes.back(), {}, &Wert::getZeile);
        if (wert != werte.end() && (naechste == 0 || wert->getZeile() < naechste)) {
            naechste = wert->getZeile();
        }
        // No row can be nearer than the very next one, so the remaining columns need not be read.
        if (naechste == indizes.back() + 1) {
            break;
        }
    }
    return naechste;
}

void BedingungsOperatorHelper::setzeIndexFilter() {
    std::size_t anzahlIndizes = 2;
    for (const IdentifierImpl& id : zustand_->getRelevanteIdentifier()) {
        anzahlIndizes = std::max(anzahlIndizes, id.getIndizes().size());
    }
    // One entry more than the widest identifier has indices, for the instance number, and at least
    // 3. Everything starts open; a single identifier is enough to close a position.
    IndexFilter filter(anzahlIndizes + 1, true);
    for (const IdentifierImpl& id : zustand_->getRelevanteIdentifier()) {
        schliesseFestePositionen(filter, id, meta_->getFeld(id.getName()));
    }
    leser_.setFilter(std::move(filter));
}

// With an active filter the field needs a relevant identifier with instance number 0. A field
// without relevant identifiers gives false.
bool BedingungsOperatorHelper::istFuerAlleUntersachbereicheGeprueft(const std::string& feldname) const {
    if (!leser_.istFilterAktiv()) {
        return true;
    }
    const auto muster = zustand_->getRelevanteJeFeld().find(feldname);
    return muster != zustand_->getRelevanteJeFeld().end() &&
           std::ranges::any_of(muster->second, [](const IdentifierImpl& id) { return id.getInstanznummer() == 0; });
}

bool BedingungsOperatorHelper::fehlenUntersachbereiche(const FeldReferenz& referenz) const {
    return referenz.istUsbBereich() && !istFuerAlleUntersachbereicheGeprueft(referenz.getName());
}

bool BedingungsOperatorHelper::fehlenUntersachbereiche(const FeldListe& liste) const {
    return std::ranges::any_of(liste,
                               [this](const FeldReferenz& referenz) { return fehlenUntersachbereiche(referenz); });
}

void BedingungsOperatorHelper::werfeValidatorException(const std::string& text) const {
    throw ValidatorException(meta_->getAnwendung(), meta_->getVZ(), meta_->getDatenart(), text);
}

// Works without a helper object and takes the version from getVersionsWert instead of getVZ.
void werfeValidatorException(const std::string& text, const IMetaDataValidierung& meta) {
    throw ValidatorException(meta.getAnwendung(), getVersionsWert(meta), meta.getDatenart(), text);
}

}  // namespace mirdakrules_25_0
