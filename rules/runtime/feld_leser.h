#pragma once

// How the rule runtime reads the run's values. It hides three things from the operations: values that failed the
// formal check, fields that a partial check does not cover, and the expansion of ranges.
//
//     leser.suche(indizes, liste, Umfang::Daten, [](Zelle zelle) { return zelle.istVorhanden(); }).gefunden

#include <string_view>
#include <utility>

#include "rules/run/validierungs_zustand.h"
#include "rules/runtime/feld_referenz.h"
#include "rules/values/qim_rational_number.h"

namespace mirdakrules_25_0 {

/// What a rule sees at one position of a field: a value, none, or something that it must not evaluate.
class Zelle {
public:
    /// Null stands for an absent value.
    explicit Zelle(const Wert* wert) : Zelle(wert, true) {}
    static Zelle nichtVerwendbar() { return {nullptr, false}; }

    bool istVerwendbar() const { return verwendbar_; }
    /// Neither of these two holds for a cell that is not usable.
    bool istVorhanden() const { return wert_ != nullptr; }
    bool fehlt() const { return verwendbar_ && !wert_; }

    /// Of a present value only.
    int getZeile() const { return wert_->getZeile(); }
    /// Empty unless present.
    std::string_view getWertText() const { return wert_ ? wert_->getText() : std::string_view(); }
    QIMString getText() const { return {std::string(getWertText()), fehlt(), !verwendbar_}; }
    QIMRationalNumber getZahl() const {
        if (wert_) {
            return QIMRationalNumber(wert_->getZahl());
        }
        return verwendbar_ ? ZAHL_LEER : ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }

private:
    Zelle(const Wert* wert, bool verwendbar) : wert_(wert), verwendbar_(verwendbar) {}

    const Wert* wert_;
    bool verwendbar_;
};

/// How much of a reference's box an operation looks at.
enum class Umfang {
    WieGeschrieben,
    /// Up to the largest indices in the data.
    Daten,
    /// The same, except at the positions that a partial check pins.
    OffeneDaten,
    /// As OffeneDaten, but the sub-areas are narrowed in any case.
    OffeneDatenUndUsb,
    /// As OffeneDaten, but the rows stay as written.
    OffeneDatenAlleZeilen,
};

struct Suchergebnis {
    bool gefunden = false;
    /// Whether narrowing cut off a part of what was searched.
    bool gekuerzt = false;
};

class FeldLeser {
public:
    explicit FeldLeser(const ValidierungsZustand& zustand) : zustand_(&zustand) {}

    void setFilter(IndexFilter filter) { filter_ = std::move(filter); }
    const IndexFilter& getFilter() const { return filter_; }
    /// Whether a partial check is running.
    bool istFilterAktiv() const { return !filter_.empty(); }

    Zelle lies(const IIdentifier& id) const;
    Zelle lies(const FeldReferenz& referenz, const Indizes& position) const;
    Zelle liesUntereEcke(const Indizes& indizes, const FeldReferenz& referenz) const {
        return lies(referenz, referenz.getUntereEcke(indizes));
    }
    /// The usable and the unusable alike.
    Spalte getSpalte(const FeldReferenz& referenz, const Indizes& position) const;

    /// Answers whether anything was cut off.
    bool begrenze(IndexBereich& bereich, Umfang umfang) const;

    /// Shows `passt` the cells of the reference until it answers true. The present values come in the order of their
    /// positions, but the absent cells of a run of rows may come as one, after them, so that the cost follows the
    /// filled rows and not the size of the box. That answers as showing every position in turn would only for a
    /// predicate that answers alike for every absent cell and counts none of them, as the presence tests and the
    /// aggregates do. An operation that counts absent cells, or needs to know where they stand, walks the box itself
    /// with `IndexBereichIterator` and `lies`.
    template <class Praedikat>
    Suchergebnis suche(const Indizes& indizes, const FeldReferenz& referenz, Umfang umfang, Praedikat&& passt) const {
        if (referenz.istEinzelfeld()) {
            return {.gefunden = passt(liesUntereEcke(indizes, referenz))};
        }
        IndexBereich bereich = referenz.getBereich(indizes);
        const bool gekuerzt = begrenze(bereich, umfang);
        return {sucheIn(referenz, bereich, passt), gekuerzt};
    }

    template <class Praedikat>
    Suchergebnis suche(const Indizes& indizes, const FeldListe& liste, Umfang umfang, Praedikat&& passt) const {
        bool gekuerzt = false;
        for (const FeldReferenz& referenz : liste) {
            const Suchergebnis ergebnis = suche(indizes, referenz, umfang, passt);
            gekuerzt |= ergebnis.gekuerzt;
            if (ergebnis.gefunden) {
                return {true, gekuerzt};
            }
        }
        return {false, gekuerzt};
    }

private:
    template <class Praedikat>
    bool sucheIn(const FeldReferenz& referenz, const IndexBereich& bereich, Praedikat& passt) const {
        if (!istFilterAktiv() && istZeilenbereich(bereich)) {
            const Spalte spalte = getSpalte(referenz, bereich.getUntereGrenzen());
            if (spalte.nichtAuswertbar.empty()) {
                const int von = bereich.getUntereGrenzen().back();
                const int bis = bereich.getObereGrenzen().back();
                const std::span<const Wert> werte = spalte.getWerte(von, bis);
                return std::ranges::any_of(werte, [&](const Wert& wert) { return passt(Zelle(&wert)); }) ||
                       (std::ssize(werte) <= bis - von && passt(Zelle(nullptr)));
            }
        }
        for (IndexBereichIterator positionen = bereich.begin(); positionen.hatNaechstes();) {
            if (passt(lies(referenz, positionen.naechstes()))) {
                return true;
            }
        }
        return false;
    }

    /// Whether the box is a gapless run of rows within one column.
    static bool istZeilenbereich(const IndexBereich& bereich);
    Zelle lies(const MetaFeld* feld, const std::string& name, const Indizes& position) const;

    const ValidierungsZustand* zustand_;
    IndexFilter filter_;
};

}  // namespace mirdakrules_25_0
