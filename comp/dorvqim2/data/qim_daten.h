#pragma once

// One payload block: its field values and the texts of its payload header.
//
//     daten.setWert(QIMIdentifier(pfad), "1");
//     for (const FeldAnzahl& feld : daten.getWerte().getNamen()) { meta.findeFeld(feld.name); }

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "comp/dorvqim2/data/feld_werte.h"
#include "comp/dorvqim2/data/qim_identifier.h"
#include "host/plugin2/nutzdaten.h"
#include "rules/api/daten.h"

namespace dorv::qim2 {

/// A tax office's number has four digits, and a tax number begins with them.
inline constexpr std::size_t FINANZAMTSNUMMER_LAENGE = 4;

/// Walks a block in identifier order, and meets the values that are added behind its position. The identifier that it
/// hands out is valid until `next`.
class QIMDatenIterator final : public mirdakrules_25_0::IDatenIterator, public plugin2::iface::IPrintDatenIterator {
public:
    /// From the position, such as `daten.getWerte().ab(id)`, to the end of the block, which must outlive the iterator.
    explicit QIMDatenIterator(const FeldWerte::Zeiger& position) : position_(position) {}

    void next() override { position_.weiter(); }

    // For the rules engine.
    bool hasNext() override { return position_.gueltig(); }
    const QIMIdentifier& getIdentifier() override { return fuelleIdentifier(); }
    std::string_view getWert() override { return position_.wert(); }

    // For the host.
    bool hasNext() const override { return position_.gueltig(); }
    const QIMIdentifier* getIdentifier() const override { return &fuelleIdentifier(); }
    std::string getWert() const override { return std::string(position_.wert()); }

private:
    const QIMIdentifier& fuelleIdentifier() const;

    FeldWerte::Zeiger position_;
    mutable QIMIdentifier identifier_;
    // What `identifier_` holds copies of.
    mutable const std::string* name_ = nullptr;
    mutable const Zusatz* zusatz_ = nullptr;
};

class QIMDaten : public mirdakrules_25_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    explicit QIMDaten(std::string feldnamePraefix) : feldnamePraefix_(std::move(feldnamePraefix)) {}

    // Whatever takes an identifier throws std::invalid_argument when that has fewer than two indices.
    std::string getWert(const mirdakrules_25_0::IIdentifier& id) override { return findeWert(id); }
    /// The prefix and the indexed path.
    std::string getFeldname(const mirdakrules_25_0::IIdentifier& id) override;
    std::unique_ptr<mirdakrules_25_0::IDatenIterator> getIterator() override;
    const QIMIdentifier& getBleibendenIdentifier(const mirdakrules_25_0::IIdentifier& id) override {
        return *bleibendeIdentifier_.emplace(id).first;
    }
    void setWert(const mirdakrules_25_0::IIdentifier& id, std::string wert) override { werte_.set(id, wert); }

    /// `getWert` for a constant block.
    std::string findeWert(const mirdakrules_25_0::IIdentifier& id) const;
    /// False when the identifier has a value already, which then stays.
    bool addWert(const mirdakrules_25_0::IIdentifier& id, std::string_view wert) { return werte_.add(id, wert); }
    bool hasWert(const mirdakrules_25_0::IIdentifier& id) const { return werte_.finde(id).has_value(); }
    /// For work on all values, without an identifier object for each.
    FeldWerte& getWerte() { return werte_; }
    const FeldWerte& getWerte() const { return werte_; }

    std::unique_ptr<plugin2::iface::IPrintDatenIterator> getPrintIterator() const;

    /// Lists the identifiers. Never the values: some are secret.
    virtual void log(plugin2::iface::IPluginLogger* logger) const;

    const std::string& getNutzdatenTicket() const override { return header_.ticket; }
    const std::string& getNutzdatenHeaderVersion() const { return header_.version; }
    /// The kind of recipient: "F" for a tax office, "L" for a state.
    const std::string& getEmpfaengerId() const { return header_.empfaengerId; }
    const std::string& getEmpfaenger() const { return header_.empfaenger; }
    /// The recipient as the number of a tax office, which has four digits; blanks and line ends around them are
    /// allowed. None for any other text, whatever the kind of recipient: "09802" and "+9802" name no office.
    std::optional<int> getFinanzamtsnummer() const;
    const std::string& getProduktName() const { return header_.produktName; }
    const std::string& getProduktVersion() const { return header_.produktVersion; }
    const std::string& getDatenLieferant() const { return header_.datenLieferant; }

    void setNutzdatenTicket(const std::string& text) { header_.ticket = text; }
    void setNutzdatenHeaderVersion(const std::string& text) { header_.version = text; }
    void setEmpfaengerId(const std::string& text) { header_.empfaengerId = text; }
    void setEmpfaenger(const std::string& text) { header_.empfaenger = text; }
    void setProduktName(const std::string& text) { header_.produktName = text; }
    void setProduktVersion(const std::string& text) { header_.produktVersion = text; }
    void setDatenLieferant(const std::string& text) { header_.datenLieferant = text; }

    bool operator==(const QIMDaten& andere) const;

private:
    struct Header {
        std::string ticket;
        std::string version;
        std::string empfaengerId;
        std::string empfaenger;
        std::string produktName;
        std::string produktVersion;
        std::string datenLieferant;

        bool operator==(const Header&) const = default;
    };

    std::string feldnamePraefix_;
    Header header_;
    FeldWerte werte_;
    /// Only those that were asked for: the values are stored without identifier objects.
    std::set<QIMIdentifier> bleibendeIdentifier_;
};

/// Whether some value lies on the form of this name.
bool enthaeltVordruck(mirdakrules_25_0::IDaten& daten, const std::string& name);

}  // namespace dorv::qim2
