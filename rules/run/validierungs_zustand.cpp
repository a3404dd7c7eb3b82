/*
 * Collects what the formal pass accepts and rejects, then answers questions about values, forms
 * and bounds. Values enter the store under declared sub-area numbers, and the register hears of
 * those on forms with sub-areas. uebernehmeWerte then closes each filled field: the store hands
 * over one position per column, the register supplies the running number, and registriere derives
 * presence and bounds. Lookups by identifier go through getSpalte and findeWert, which turn
 * unknown names into empty results.
 */
#include "rules/run/validierungs_zustand.h"

#include <algorithm>

#include "rules/meta/meta_datenart_vz_app.h"

namespace mirdakrules_25_0 {
namespace {

// Keeps the numbers ascending and without duplicates: 2 put into {1, 3} gives {1, 2, 3}, while
// another 3 changes nothing.
void fuegeGeordnetEin(Indizes& menge, int wert) {
    const auto stelle = std::lower_bound(menge.begin(), menge.end(), wert);
    if (stelle == menge.end() || *stelle != wert) {
        menge.insert(stelle, wert);
    }
}

}  // namespace

// Fields and forms must be numbered below these sizes, since both tables are indexed without a
// check.
ValidierungsZustand::ValidierungsZustand(const IMetaDataValidierung* meta)
    : meta_(meta),
      usbRegister_(meta),
      werte_(meta->getModell().getFelder().size()),
      vordrucke_(meta->getModell().getFormulare().size()) {}

IApplikationsBed* ValidierungsZustand::getApplikationsBedingung(const std::string& name) const {
    const auto bedingung = bedingungen_.find(name);
    return bedingung != bedingungen_.end() ? bedingung->second : nullptr;
}

void ValidierungsZustand::setzeWert(const MetaFeld& feld, const IIdentifier& id, std::string_view wert) {
    werte_.fuegeEin(feld, id.getInstanznummer(), id.getIndizes(), wert);
    if (feld.hatUSB()) {
        usbRegister_.merkeUsbWert(feld, id, wert);
    }
}

void ValidierungsZustand::uebernehmeWerte() {
    std::vector<const MetaFeld*> felder;
    for (const MetaFeld& feld : meta_->getModell().getFelder()) {
        if (werte_.hatWerte(feld)) {
            felder.push_back(&feld);
        }
    }
    // Sub-areas that lack their index field get their running numbers in this order.
    std::ranges::sort(felder, {}, &MetaFeld::getUniqueName);

    for (const MetaFeld* feld : felder) {
        // The callback sees the last position of a column, which has its highest row, so one call
        // is enough to raise the row bound.
        werte_.schliesseAb(*feld, [&](const Indizes& position) {
            const int laufende = usbRegister_.ermittleLaufendeUsb(*feld, position[0], position[1]);
            registriere(*feld, laufende, position.alsSpan().subspan(1));
            return laufende;
        });
    }
}

void ValidierungsZustand::uebernehmeUngueltige() {
    for (const IdentifierImpl& id : ungueltig_) {
        const MetaFeld& feld = meta_->getFeld(id.getName());
        Indizes position = getVolleIndizes(id);
        // A sub-area known only from invalid values may get its running number here, behind those
        // with accepted values.
        position[0] = usbRegister_.ermittleLaufendeUsb(feld, position[0], position[1]);
        werte_.markiereNichtAuswertbar(feld, position);
    }
}

void ValidierungsZustand::merkeTeilpruefungsFeld(const IIdentifier& id) {
    relevanteJeFeld_[id.getName()].emplace(id);
}

bool ValidierungsZustand::istNichtAuswertbar(const IIdentifier& id) const {
    return !id.getIndizes().empty() && getSpalte(id).istNichtAuswertbar(getLetzterIndex(id));
}

std::string_view ValidierungsZustand::getWert(const IIdentifier& id) const {
    const Wert* wert = findeWert(id);
    return wert ? wert->getText() : std::string_view();
}

std::string_view ValidierungsZustand::getAnzeigeWert(const IIdentifier& id) const {
    const Wert* wert = findeWert(id);
    return wert ? werte_.getAnzeigeText(*wert) : std::string_view();
}

IdentifierMenge ValidierungsZustand::getIdentifierListe() const {
    IdentifierMenge liste;
    for (const IdentifierImpl& id : ungueltig_) {
        // Elements of the set stay in place when others are added, so these pointers remain valid.
        liste.insert(&id);
    }
    return liste;
}

std::span<const int> ValidierungsZustand::getLaufendeNummern(const MetaContainer& formular, int usb) const {
    const std::vector<Indizes>& nummernJeUsb = vordrucke_[formular.getFormularIndex()].nummernJeUsb;
    // On a form with sub-areas, 0 and -2 give an empty list. Without sub-areas only -2 fits, and
    // it maps to slot 0, as in registriere.
    const bool passtZumFormular = formular.hatUSB() ? usb > 0 : usb == OHNE_UNTERSACHBEREICH;
    const std::size_t platz = std::max(usb, 0);
    return passtZumFormular && platz < nummernJeUsb.size() ? nummernJeUsb[platz].alsSpan() : std::span<const int>();
}

std::span<const int> ValidierungsZustand::getAlleLaufendenNummern(const MetaContainer& formular) const {
    return vordrucke_[formular.getFormularIndex()].nummern.alsSpan();
}

int ValidierungsZustand::getIndexWert(const MetaContainer& formular, int usb) const {
    // This is a count, not the highest number: {1, 3} gives 2.
    return static_cast<int>(getLaufendeNummern(formular, usb).size());
}

int ValidierungsZustand::getAnzahlBeteiligte() const {
    // With index fields, sub-areas without an index value do not count. Two index values plus one
    // such sub-area give a maxUsb_ of 3 but the answer 2.
    return maxUsb_ > 0 && usbRegister_.hatIndexFelder() ? usbRegister_.getAnzahlIndexWerte() : maxUsb_;
}

int ValidierungsZustand::getMaxIndexEbene(std::size_t ebene) const {
    return ebene < maxIndexJeEbene_.size() ? maxIndexJeEbene_[ebene] : 1;
}

const IndexVerzeichnis& ValidierungsZustand::getIndexGrenzen() const {
    // The result is kept once built, so the first call must wait until uebernehmeWerte is done.
    if (!indexVerzeichnis_) {
        IndexVerzeichnis verzeichnis;
        for (const MetaFeld& feld : meta_->getModell().getFelder()) {
            werte_.besuchePositionen(feld, [&](const Indizes& position) { verzeichnis.fuegeEin(position); });
        }
        indexVerzeichnis_ = std::move(verzeichnis);
    }
    return *indexVerzeichnis_;
}

void ValidierungsZustand::registriere(const MetaFeld& feld, int usb, std::span<const int> indizes) {
    maxUsb_ = std::max(maxUsb_, usb);
    maxZeile_ = std::max(maxZeile_, indizes.back());
    // The last index is the row and has its own bound. Indices {2, 4, 7} raise level 0 to at least
    // 2, level 1 to 4 and the rows to 7. A single index is both the row and the running form
    // number.
    maxIndexJeEbene_.resize(std::max(maxIndexJeEbene_.size(), indizes.size() - 1), 1);
    for (std::size_t ebene = 0; ebene + 1 < indizes.size(); ++ebene) {
        maxIndexJeEbene_[ebene] = std::max(maxIndexJeEbene_[ebene], indizes[ebene]);
    }

    Vordruck& vordruck = vordrucke_[feld.getFormularIndex()];
    const std::size_t platz = std::max(usb, 0);
    vordruck.nummernJeUsb.resize(std::max(vordruck.nummernJeUsb.size(), platz + 1));
    fuegeGeordnetEin(vordruck.nummernJeUsb[platz], indizes.front());
    fuegeGeordnetEin(vordruck.nummern, indizes.front());
}

Spalte ValidierungsZustand::getSpalte(const IIdentifier& id) const {
    const MetaFeld* feld = meta_->findeFeld(id.getName());
    return feld ? getSpalte(*feld, getVolleIndizes(id)) : Spalte();
}

const Wert* ValidierungsZustand::findeWert(const IIdentifier& id) const {
    // The pointer leads into the store's memory, not into the temporary column, so it outlives
    // this call.
    return id.getIndizes().empty() ? nullptr : getSpalte(id).findeWert(getLetzterIndex(id));
}

}  // namespace mirdakrules_25_0
