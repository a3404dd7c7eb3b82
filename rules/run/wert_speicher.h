#pragma once

// The values of one validation run, by field and position. It is filled in any order, closed field by field, and then
// only read. The rows that a field has under one sub-area and form instance lie side by side, as a column:
//
//     for (const Wert& wert : speicher.getSpalte(feld, position).werte) { summe += wert.getZahl(); }
//
// A position is the sub-area followed by the field's indices.

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory_resource>
#include <span>
#include <string_view>
#include <vector>

#include "rules/ids/indizes.h"
#include "rules/meta/meta_feld.h"
#include "rules/values/rational_number.h"

namespace mirdakrules_25_0 {

/// A value that passed the formal check. The largest declaration has ten million, hence the tight layout.
class Wert {
public:
    int getZeile() const { return zeile_; }
    /// As the declaration wrote it.
    std::string_view getAnzeigeText() const { return {texte_->zeichen(), texte_->anzeigeLaenge}; }
    /// In the internal form.
    std::string_view getText() const { return {texte_->zeichen() + texte_->textAnfang(), texte_->textLaenge}; }
    RationalNumber getZahl() const {
        return nenner_ != 0 ? RationalNumber(zaehler_, nenner_, true, false) : RationalNumber(getText());
    }

private:
    friend class WertSpeicher;

    /// The characters follow in memory; the internal text only where it differs.
    struct Texte {
        std::uint32_t anzeigeLaenge;
        std::uint32_t textLaenge : 31;
        std::uint32_t konvertiert : 1;

        const char* zeichen() const { return reinterpret_cast<const char*>(this + 1); }
        std::uint32_t textAnfang() const { return konvertiert ? anzeigeLaenge : 0; }
    };

    const Texte* texte_ = nullptr;
    std::int64_t zaehler_ = 0;
    std::int32_t nenner_ = 0;  ///< 0 where the text was not read as a number in advance
    int zeile_ = 0;
};

/// What a field holds at all positions that differ in the row alone, ascending by row.
struct Spalte {
    std::span<const Wert> werte;
    /// The rows whose values failed the formal check.
    std::span<const int> nichtAuswertbar;

    /// The values in the rows from `von` to `bis`.
    std::span<const Wert> getWerte(int von, int bis) const {
        const auto anfang = std::ranges::lower_bound(werte, von, {}, &Wert::getZeile);
        return {anfang, std::ranges::upper_bound(anfang, werte.end(), bis, {}, &Wert::getZeile)};
    }
    /// Null for an empty row.
    const Wert* findeWert(int zeile) const {
        const auto wert = std::ranges::lower_bound(werte, zeile, {}, &Wert::getZeile);
        return wert != werte.end() && wert->getZeile() == zeile ? &*wert : nullptr;
    }
    bool istNichtAuswertbar(int zeile) const { return std::ranges::binary_search(nichtAuswertbar, zeile); }
};

class WertSpeicher {
public:
    explicit WertSpeicher(std::size_t anzahlFelder) : felder_(anzahlFelder) {}

    /// `indizes` has an entry for each level of the field. A later value at the same position replaces the earlier.
    void fuegeEin(const MetaFeld& feld, int usb, std::span<const int> indizes, std::string_view anzeigeText,
                  std::string_view text);

    bool hatWerte(const MetaFeld& feld) const { return !felder_[feld.getInterneNummer()].werte.empty(); }

    /// Makes the field's values readable. `neueUsb` is given the last position of each column, in ascending order of
    /// the sub-areas, and answers the sub-area under which the column is found from now on.
    void schliesseAb(const MetaFeld& feld, const std::function<int(const Indizes&)>& neueUsb);

    void markiereNichtAuswertbar(const MetaFeld& feld, const Indizes& position);

    /// Empty if the position does not fit the field's levels. A field of one level has a column for each index.
    Spalte getSpalte(const MetaFeld& feld, const Indizes& position) const;

    /// Visits the position of every value of a closed field.
    void besuchePositionen(const MetaFeld& feld, const std::function<void(const Indizes&)>& besuche) const;

private:
    struct Schluessel {
        int usb;
        /// The running form number; in a field of more than two levels the number of its leading indices in `gruppen_`.
        int gruppe;

        auto operator<=>(const Schluessel&) const = default;
    };

    /// A column, as a stretch of `Feld::werte`. While the field is open, a column may lie in several stretches.
    struct Abschnitt {
        Schluessel schluessel;
        std::uint32_t anfang;
        std::uint32_t ende;
    };

    struct Feld {
        std::vector<Wert> werte;
        std::vector<Abschnitt> abschnitte;
        std::map<Schluessel, std::vector<int>> nichtAuswertbar;
    };

    static void vereineAbschnitte(Feld& feld);
    static const Abschnitt* findeAbschnitt(const Feld& feld, Schluessel schluessel);

    const Wert::Texte* speichereTexte(std::string_view anzeigeText, std::string_view text);
    int vergebeGruppe(std::span<const int> indizes);
    int findeGruppe(std::span<const int> indizes) const;
    Indizes getPosition(const MetaFeld& feld, Schluessel schluessel, int zeile) const;

    std::vector<Feld> felder_;
    std::pmr::monotonic_buffer_resource texte_;
    std::vector<IndexVektor> gruppen_;
    std::map<IndexVektor, int> gruppenNummern_;
};

}  // namespace mirdakrules_25_0
