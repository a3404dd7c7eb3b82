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
#include <unordered_map>
#include <vector>

#include "rules/ids/indizes.h"
#include "rules/meta/meta_feld.h"
#include "rules/run/arena.h"
#include "rules/values/rational_number.h"

namespace mirdakrules_25_0 {

/// A value that passed the formal check. The largest declaration has ten million, hence the tight layout.
class Wert {
public:
    int getZeile() const { return zeile_; }
    /// In the internal form.
    std::string_view getText() const { return {text_, laenge_}; }
    RationalNumber getZahl() const {
        return nenner_ != 0 ? RationalNumber(zaehler_, nenner_, true, false) : RationalNumber(getText());
    }

private:
    friend class WertSpeicher;

    static constexpr int MAX_NENNER = 255;

    const char* text_ = nullptr;
    std::int64_t zaehler_ = 0;
    int zeile_ = 0;
    std::uint32_t laenge_ : 24 = 0;
    std::uint32_t nenner_ : 8 = 0;  ///< 0 where the text was not read as a number in advance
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
    explicit WertSpeicher(std::size_t anzahlFelder);

    /// `indizes` has an entry for each level of the field. A later value at the same position replaces the earlier.
    /// The text is not copied and must outlive the store.
    void fuegeEin(const MetaFeld& feld, int usb, std::span<const int> indizes, std::string_view text);
    /// Copies a text for `fuegeEin`, and remembers how the declaration wrote it.
    std::string_view merkeText(std::string_view text, std::string_view anzeigeText);
    std::string_view getAnzeigeText(const Wert& wert) const;

    bool hatWerte(const MetaFeld& feld) const { return !felder_[feld.getInterneNummer()].abschnitte.empty(); }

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

    /// A column. While its field is open, a column may lie in several of these.
    struct Abschnitt {
        Schluessel schluessel;
        std::span<const Wert> werte;
    };

    struct Feld {
        std::pmr::vector<Abschnitt> abschnitte;
        std::map<Schluessel, std::vector<int>> nichtAuswertbar;
    };

    static const Abschnitt* findeAbschnitt(const Feld& feld, Schluessel schluessel);

    void beendeAbschnitt();
    void vereineAbschnitte(Feld& feld);
    template <class T>
    std::span<const T> kopiere(std::span<const T> elemente);
    int vergebeGruppe(std::span<const int> indizes);
    int findeGruppe(std::span<const int> indizes) const;
    Indizes getPosition(const MetaFeld& feld, Schluessel schluessel, int zeile) const;

    Arena arena_;
    std::vector<Feld> felder_;
    /// The field that was last added to, and the values of its last stretch until that is complete.
    Feld* offenesFeld_ = nullptr;
    std::vector<Wert> offeneWerte_;
    /// By the address of the internal text.
    std::unordered_map<const char*, std::string_view> anzeigeTexte_;
    std::vector<IndexVektor> gruppen_;
    std::map<IndexVektor, int> gruppenNummern_;
};

}  // namespace mirdakrules_25_0
