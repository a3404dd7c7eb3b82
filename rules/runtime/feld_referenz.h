#pragma once

// Field references such as "6007012@-2@1@1-99" in parsed form. A rule builds its references once, bound to the fields
// of its data type, and then reads them at every position of its loop:
//
//     const FeldListe zeilen("6507012@e@1@1-99,6507013@e@1@1-99", meta);
//     laufzeit.summe(position, zeilen);
//
// A text also converts to a reference or a list by itself. It is then parsed and looked up at every use.

#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "rules/ids/index_bereich.h"
#include "rules/meta/meta_data_validierung.h"

namespace mirdakrules_25_0 {

/// Stands for "e" in a reference: the same position of the rule's current index vector.
inline constexpr int AKTUELLE_POSITION = std::numeric_limits<int>::min();

class FeldReferenz {
public:
    /// A malformed position throws boost::bad_lexical_cast.
    template <std::convertible_to<std::string_view> Text>
    FeldReferenz(const Text& text) : FeldReferenz(parse(text)) {}
    FeldReferenz(std::string_view text, const IMetaDataValidierung& meta);
    /// From the corners of the box: `{feld, {AKTUELLE_POSITION, 1, 1}, {AKTUELLE_POSITION, 1, 99}}`.
    FeldReferenz(const MetaFeld& feld, const Indizes& von, const Indizes& bis);

    const std::string& getName() const { return feld_ ? feld_->getUniqueName() : name_; }
    /// Null if the data type has no such field; the reference then reads as absent.
    const MetaFeld* getFeld(const IMetaDataValidierung& meta) const { return feld_ ? feld_ : meta.findeFeld(name_); }

    /// Whether the reference has no range. A text that writes one, even of a single value such as "3-3", has one.
    bool istEinzelfeld() const { return istEinzelfeld_; }
    bool istUsbBereich() const { return !von_.empty() && bis_.front() > von_.front(); }

    /// An "e" beyond `aktuell` throws std::out_of_range.
    IndexBereich getBereich(const Indizes& aktuell) const { return {setzeEin(von_, aktuell), setzeEin(bis_, aktuell)}; }
    Indizes getUntereEcke(const Indizes& aktuell) const { return setzeEin(von_, aktuell); }

private:
    FeldReferenz(std::string name, const IndexBereich& bereich, bool istEinzelfeld);

    static FeldReferenz parse(std::string_view text);
    static Indizes setzeEin(Indizes ecke, const Indizes& aktuell) {
        for (std::size_t i = 0; i < ecke.size(); ++i) {
            if (ecke[i] == AKTUELLE_POSITION) {
                ecke[i] = aktuell.at(i);
            }
        }
        return ecke;
    }

    const MetaFeld* feld_ = nullptr;
    std::string name_;  ///< of a reference that is not bound
    Indizes von_;
    Indizes bis_;
    bool istEinzelfeld_;
};

class FeldListe : public std::vector<FeldReferenz> {
public:
    FeldListe() = default;
    /// References separated by commas; the empty text is the empty list.
    template <std::convertible_to<std::string_view> Text>
    FeldListe(const Text& text) : FeldListe(parse(text)) {}
    FeldListe(const std::vector<std::string>& referenzen) : vector(referenzen.begin(), referenzen.end()) {}
    FeldListe(std::string_view text, const IMetaDataValidierung& meta);

private:
    static FeldListe parse(std::string_view text);
};

}  // namespace mirdakrules_25_0
