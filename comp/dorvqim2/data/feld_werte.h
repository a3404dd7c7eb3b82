#pragma once

// A map from field identifier to text that is sorted like QIMIdentifier and holds millions of values: a name is kept
// once, a value takes 24 bytes plus its text. Adding takes logarithmic time in any order, and constant time when the
// values of each name arrive sorted.
//
//     for (auto zeiger = werte.anfang(); zeiger.gueltig(); zeiger.weiter()) { use(zeiger.name(), zeiger.wert()); }

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/run/arena.h"

namespace mirdakrules_25_0 {
class IIdentifier;
}

namespace dorv::qim2 {

/// What an identifier may have beyond two indices and the standard context. No declaration needs it.
struct Zusatz {
    std::vector<int> weitereIndizes;
    std::string kontext;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
    std::strong_ordering operator<=>(const Zusatz&) const = default;
};

/// An identifier without its name.
struct Stelle {
    /// Null for the usual identifier.
    const Zusatz* zusatz = nullptr;
    int usb = 0;
    int lfdNr = 0;
    /// The second index, which is the row unless there are more.
    int index = 0;

    const Zusatz& getZusatz() const;
    std::strong_ordering operator<=>(const Stelle& andere) const;
    bool operator==(const Stelle& andere) const { return std::is_eq(*this <=> andere); }
};

/// A name and the number of values under it.
struct FeldAnzahl {
    const std::string& name;
    std::size_t anzahl;
};

/// The texts that it hands out are valid until the next change. Whatever takes an identifier throws
/// std::invalid_argument when that has fewer than two indices.
class FeldWerte {
    struct Eintrag : Stelle {
        /// Where the text ends in `texte_`; its length follows it there.
        std::uint32_t text = 0;
    };
    /// A short sorted run of entries, never empty.
    using Seite = std::pmr::vector<Eintrag>;
    /// By the least position that each page takes.
    using Seiten = std::pmr::map<Stelle, Seite>;

public:
    /// The values of one name. Whoever adds many keeps it, to spare the lookups of the name.
    class Spalte {
        friend FeldWerte;
        explicit Spalte(mirdakrules_25_0::Arena& arena) : seiten_(&arena) {}

        Seiten seiten_;
        std::size_t anzahl_ = 0;
    };
    class Zeiger;

    FeldWerte() = default;
    FeldWerte(const FeldWerte&) = delete;
    FeldWerte& operator=(const FeldWerte&) = delete;

    std::size_t size() const { return anzahl_; }
    std::optional<std::string_view> finde(const mirdakrules_25_0::IIdentifier& id) const;
    /// The distinct names, in order.
    std::vector<FeldAnzahl> getNamen() const;

    Zeiger anfang() const;
    /// On the first value that is not ordered before the identifier.
    Zeiger ab(const mirdakrules_25_0::IIdentifier& id) const;

    /// Replaces a value that is already there.
    void set(const mirdakrules_25_0::IIdentifier& id, std::string_view wert);
    /// False when there is a value already, which then stays.
    bool add(const mirdakrules_25_0::IIdentifier& id, std::string_view wert);
    bool add(Spalte& spalte, const Stelle& stelle, std::string_view wert);
    /// Makes room for texts, so that they are not moved while they are added.
    void reserviereText(std::size_t bytes) { texte_.reserve(bytes); }
    /// Valid as long as this object.
    Spalte& getSpalte(std::string_view name);

    bool operator==(const FeldWerte& andere) const;

private:
    using Spalten = std::map<std::string, Spalte, std::less<>>;

    static void beginneSeite(Seiten& seiten, std::span<const Eintrag> eintraege);
    /// Null when the entry was added, else the one that has its position.
    static Eintrag* fuegeEin(Seiten& seiten, const Eintrag& eintrag);
    Eintrag* fuegeEin(Spalte& spalte, const Eintrag& eintrag);
    Stelle merkeStelle(const mirdakrules_25_0::IIdentifier& id);
    std::uint32_t merkeText(std::string_view text);
    std::string_view getText(const Eintrag& eintrag) const;

    mirdakrules_25_0::Arena arena_;
    Spalten spalten_;
    std::set<Zusatz> zusaetze_;
    std::pmr::string texte_{&arena_};
    std::size_t anzahl_ = 0;
    std::size_t aenderungen_ = 0;
};

/// A walk in identifier order that allocates nothing. It meets the values that are added behind its position.
class FeldWerte::Zeiger {
public:
    bool gueltig() const { return spalte_ != werte_->spalten_.end(); }
    void weiter();

    /// The same object for all values of a name.
    const std::string& name() const { return spalte_->first; }
    const Stelle& stelle() const { return stelle_; }
    std::string_view wert() const;

private:
    friend FeldWerte;

    Zeiger(const FeldWerte& werte, Spalten::const_iterator spalte);

    /// Moves to the first value from the position on, which may be that of a later name.
    void suche(const Stelle& stelle);
    /// Takes up the entry at `platz_`, or the next one when that lies behind the end of its page.
    void rasteEin();
    /// Moves to the first value of the current name, or of the next one that has any.
    void betreteSpalte();
    bool istVeraltet() const { return aenderungen_ != werte_->aenderungen_; }

    const FeldWerte* werte_;
    Spalten::const_iterator spalte_;
    Seiten::const_iterator seite_;
    std::size_t platz_ = 0;
    // Adding a value shifts entries. These two show that it happened, and lead back.
    std::size_t aenderungen_;
    Stelle stelle_;
};

}  // namespace dorv::qim2
