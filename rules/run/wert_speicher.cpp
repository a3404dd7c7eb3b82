#include "rules/run/wert_speicher.h"

#include <new>
#include <utility>

#include "rules/formats/format_definition.h"

namespace mirdakrules_25_0 {
namespace {

constexpr int KEINE_GRUPPE = -1;

IndexVektor ohneZeile(std::span<const int> indizes) {
    return IndexVektor(indizes.first(indizes.size() - 1));
}

}  // namespace

void WertSpeicher::fuegeEin(const MetaFeld& feld, int usb, std::span<const int> indizes, std::string_view anzeigeText,
                            std::string_view text) {
    Wert wert;
    wert.texte_ = speichereTexte(anzeigeText, text);
    wert.zeile_ = indizes.back();
    if (feld.getFormatDefinition()->getArt() == FormatArt::Zahl) {
        const RationalNumber zahl(text);
        if (!zahl.isWertUngueltig() && std::in_range<std::int32_t>(zahl.getNenner())) {
            wert.zaehler_ = zahl.getZaehler();
            wert.nenner_ = static_cast<std::int32_t>(zahl.getNenner());
        }
    }

    Feld& ziel = felder_[feld.getInterneNummer()];
    const Schluessel schluessel{usb, vergebeGruppe(indizes)};
    if (ziel.werte.empty() || ziel.abschnitte.back().schluessel != schluessel ||
        ziel.werte.back().zeile_ >= wert.zeile_) {
        const auto anfang = static_cast<std::uint32_t>(ziel.werte.size());
        ziel.abschnitte.push_back({schluessel, anfang, anfang});
    }
    ziel.werte.push_back(wert);
    ++ziel.abschnitte.back().ende;
}

void WertSpeicher::schliesseAb(const MetaFeld& feld, const std::function<int(const Indizes&)>& neueUsb) {
    Feld& ziel = felder_[feld.getInterneNummer()];
    const auto istUngeordnet = [&abschnitte = ziel.abschnitte] {
        return std::ranges::adjacent_find(abschnitte, std::greater_equal(), &Abschnitt::schluessel) != abschnitte.end();
    };

    if (istUngeordnet()) {
        vereineAbschnitte(ziel);
    }
    for (auto& [schluessel, anfang, ende] : ziel.abschnitte) {
        schluessel.usb = neueUsb(getPosition(feld, schluessel, ziel.werte[ende - 1].zeile_));
    }
    if (istUngeordnet()) {
        std::ranges::sort(ziel.abschnitte, {}, &Abschnitt::schluessel);
    }
}

void WertSpeicher::markiereNichtAuswertbar(const MetaFeld& feld, const Indizes& position) {
    const Schluessel schluessel{position.front(), vergebeGruppe(position.alsSpan().subspan(1))};
    std::vector<int>& zeilen = felder_[feld.getInterneNummer()].nichtAuswertbar[schluessel];
    zeilen.insert(std::ranges::upper_bound(zeilen, position.back()), position.back());
}

Spalte WertSpeicher::getSpalte(const MetaFeld& feld, const Indizes& position) const {
    if (position.size() != feld.getAnzahlEbenen() + 1) {
        return {};
    }
    const Feld& quelle = felder_[feld.getInterneNummer()];
    const Schluessel schluessel{position.front(), findeGruppe(position.alsSpan().subspan(1))};

    Spalte spalte;
    if (const Abschnitt* abschnitt = findeAbschnitt(quelle, schluessel)) {
        spalte.werte = {quelle.werte.data() + abschnitt->anfang, quelle.werte.data() + abschnitt->ende};
    }
    if (const auto zeilen = quelle.nichtAuswertbar.find(schluessel); zeilen != quelle.nichtAuswertbar.end()) {
        spalte.nichtAuswertbar = zeilen->second;
    }
    return spalte;
}

void WertSpeicher::besuchePositionen(const MetaFeld& feld, const std::function<void(const Indizes&)>& besuche) const {
    const Feld& quelle = felder_[feld.getInterneNummer()];
    for (const Abschnitt& abschnitt : quelle.abschnitte) {
        for (std::uint32_t i = abschnitt.anfang; i < abschnitt.ende; ++i) {
            besuche(getPosition(feld, abschnitt.schluessel, quelle.werte[i].zeile_));
        }
    }
}

/// Lays the values out anew: one stretch for each column, in ascending order, with the last value of each position.
void WertSpeicher::vereineAbschnitte(Feld& feld) {
    std::map<Schluessel, std::map<int, Wert>> spalten;
    for (const Abschnitt& abschnitt : feld.abschnitte) {
        for (std::uint32_t i = abschnitt.anfang; i < abschnitt.ende; ++i) {
            spalten[abschnitt.schluessel][feld.werte[i].zeile_] = feld.werte[i];
        }
    }

    feld.abschnitte.clear();
    feld.werte.clear();
    for (const auto& [schluessel, zeilen] : spalten) {
        const auto anfang = static_cast<std::uint32_t>(feld.werte.size());
        for (const auto& [zeile, wert] : zeilen) {
            feld.werte.push_back(wert);
        }
        feld.abschnitte.push_back({schluessel, anfang, static_cast<std::uint32_t>(feld.werte.size())});
    }
}

const WertSpeicher::Abschnitt* WertSpeicher::findeAbschnitt(const Feld& feld, Schluessel schluessel) {
    const std::vector<Abschnitt>& abschnitte = feld.abschnitte;
    // Where every participant fills the field, the one with running number n has the nth column.
    const std::size_t vermutet = schluessel.usb > 0 ? schluessel.usb - 1 : 0;
    if (vermutet < abschnitte.size() && abschnitte[vermutet].schluessel == schluessel) {
        return &abschnitte[vermutet];
    }
    const auto abschnitt = std::ranges::lower_bound(abschnitte, schluessel, {}, &Abschnitt::schluessel);
    return abschnitt != abschnitte.end() && abschnitt->schluessel == schluessel ? &*abschnitt : nullptr;
}

const Wert::Texte* WertSpeicher::speichereTexte(std::string_view anzeigeText, std::string_view text) {
    const bool konvertiert = text != anzeigeText;
    const std::size_t anzahlZeichen = anzeigeText.size() + (konvertiert ? text.size() : 0);
    void* platz = texte_.allocate(sizeof(Wert::Texte) + anzahlZeichen, alignof(Wert::Texte));

    char* zeichen = static_cast<char*>(platz) + sizeof(Wert::Texte);
    zeichen = std::ranges::copy(anzeigeText, zeichen).out;
    if (konvertiert) {
        std::ranges::copy(text, zeichen);
    }
    return new (platz) Wert::Texte{static_cast<std::uint32_t>(anzeigeText.size()),
                                   static_cast<std::uint32_t>(text.size()), konvertiert};
}

int WertSpeicher::vergebeGruppe(std::span<const int> indizes) {
    if (indizes.size() <= 2) {
        return indizes.front();
    }
    const auto [gruppe, neu] = gruppenNummern_.try_emplace(ohneZeile(indizes), static_cast<int>(gruppen_.size()));
    if (neu) {
        gruppen_.push_back(gruppe->first);
    }
    return gruppe->second;
}

int WertSpeicher::findeGruppe(std::span<const int> indizes) const {
    if (indizes.size() <= 2) {
        return indizes.front();
    }
    const auto gruppe = gruppenNummern_.find(ohneZeile(indizes));
    return gruppe != gruppenNummern_.end() ? gruppe->second : KEINE_GRUPPE;
}

Indizes WertSpeicher::getPosition(const MetaFeld& feld, Schluessel schluessel, int zeile) const {
    Indizes position{schluessel.usb};
    if (feld.getAnzahlEbenen() == 2) {
        position.push_back(schluessel.gruppe);
    } else if (feld.getAnzahlEbenen() > 2) {
        for (const int index : gruppen_[schluessel.gruppe].getIndizes()) {
            position.push_back(index);
        }
    }
    position.push_back(zeile);
    return position;
}

}  // namespace mirdakrules_25_0
