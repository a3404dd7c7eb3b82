#pragma once

// A declaration may number its sub-areas (participants) as it likes, while the rules loop from 1 to their count. The
// registry gives each sub-area a running number, in the order in which it meets them, and translates back for reports.
//
// A sub-area is known by its own number, on every form. Only in a data type that names index fields it is known by the
// value of its index field instead, so that the same participant can have different numbers on different forms.

#include <compare>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/ids/identifier.h"
#include "rules/meta/meta_data_validierung.h"

namespace mirdakrules_25_0 {

class UsbRegister {
public:
    explicit UsbRegister(const IMetaDataValidierung* meta);

    /// Takes note of an accepted value on a form with sub-areas. The value of an index field must be an integer, or
    /// boost::bad_lexical_cast is thrown.
    void merkeUsbWert(const MetaFeld& feld, const IIdentifier& id, std::string_view konvertiert);

    /// A sub-area that was not met before gets the next number. 0 (any) and -2 (none) stay as they are.
    int ermittleLaufendeUsb(const MetaFeld& feld, int usb, int lfdNr);
    int ermittleLaufendeUsb(const IIdentifier& id);
    std::set<IdentifierImpl> nummeriereUm(const std::set<IdentifierImpl>& identifier);

    /// The field under its path and the declaration's own sub-area number. A running number that was never given
    /// becomes 1: the rules of the participants' forms are evaluated once even where there is no participant.
    IdentifierImpl getBerichtsIdentifier(const IIdentifier& feld) const;

    bool hatIndexFelder() const { return mitIndexFeldern_; }
    /// Whether a sub-area lacks its index value, or two in one form instance share it.
    bool hatUngueltigeUsbIndexFelder() const { return ungueltig_; }
    int getAnzahlIndexWerte() const { return static_cast<int>(wertZuLaufende_.size()); }

private:
    /// A sub-area of one form instance, by its declared or its running number.
    struct Untersachbereich {
        int formular;
        int lfdNr;
        int nummer;

        auto operator<=>(const Untersachbereich&) const = default;
    };

    bool istUsbIndexFeld(const MetaFeld& feld) const;
    int vergebeLaufendeNummer(int wert);
    int vergebeNaechsteNummer(int wert);
    void verknuepfe(const Untersachbereich& bereich, int laufende);
    int ermittleUrsprungsUsb(const Untersachbereich& laufend) const;

    const IMetaDataValidierung* meta_;
    bool mitIndexFeldern_;
    bool ungueltig_ = false;

    /// What identifies a sub-area: its own number or its index value. Running number n is at n - 1.
    std::vector<int> laufendeZuWert_;
    std::unordered_map<int, int> wertZuLaufende_;
    int zuletztGemerkt_ = OHNE_UNTERSACHBEREICH;

    // Used with index fields only.
    std::map<Untersachbereich, int> usbZuLaufende_;
    std::map<Untersachbereich, int> laufendeZuUsb_;
    std::set<IdentifierImpl> geleseneIndexFelder_;
};

}  // namespace mirdakrules_25_0
