#pragma once

// The address of one field value: name, sub-area, running form number and row.
//
//     IdentifierImpl feld("6000023", 1, 1, OHNE_UNTERSACHBEREICH);

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/ids/indizes.h"

namespace mirdakrules_25_0 {

class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    /// The field's number or its path.
    virtual const std::string& getName() const = 0;
    /// The positions after the sub-area: running form number, row.
    virtual const std::vector<int>& getIndizes() const = 0;
    /// The sub-area, or OHNE_UNTERSACHBEREICH.
    virtual int getInstanznummer() const = 0;
    virtual const std::string& getKontext() const = 0;
    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

/// Identifiers as the engine's interfaces take and answer them. The set owns none; its order means nothing.
using IdentifierMenge = std::set<const IIdentifier*>;

/// The context "DEFAULT".
const std::string& standardKontext();

/// The engine's own identifier. The setters keep their memory, so one object can serve a whole loop.
class IdentifierImpl final : public IIdentifier {
public:
    IdentifierImpl() = default;
    IdentifierImpl(std::string_view name, const Indizes& indizes, int instanznummer);
    IdentifierImpl(std::string_view name, int lfdNr, int zeile, int instanznummer);
    /// `volleIndizes` begins with the sub-area. The last argument must be a real bool: a 0 or 1 is taken for a
    /// sub-area.
    IdentifierImpl(std::string_view name, const Indizes& volleIndizes, bool ohneIndizes);
    explicit IdentifierImpl(const IIdentifier& other);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getInstanznummer() const override { return instanznummer_; }
    const std::string& getKontext() const override { return standardKontext(); }
    std::unique_ptr<IIdentifier> clone() const override;

    void setName(std::string_view name) { name_ = name; }
    void setIndizes(const std::vector<int>& indizes) { indizes_ = indizes; }
    void setIndizes(int lfdNr, int zeile) { indizes_ = {lfdNr, zeile}; }
    void setInstanznummer(int instanznummer) { instanznummer_ = instanznummer; }
    /// Sets the sub-area and the positions after it. An empty vector gives no sub-area and no positions.
    void setVolleIndizes(const Indizes& volleIndizes);

    /// Takes this identifier as a pattern, in which 0 stands for any sub-area or position.
    bool passtZu(const IIdentifier& other) const;

    bool operator==(const IdentifierImpl& other) const;
    /// By name, then sub-area, then positions.
    bool operator<(const IdentifierImpl& other) const;

private:
    std::string name_;
    std::vector<int> indizes_;
    int instanznummer_ = OHNE_UNTERSACHBEREICH;
};

/// The sub-area, followed by the other positions.
Indizes getVolleIndizes(const IIdentifier& id);

/// The row. Throws std::out_of_range for an identifier without positions.
int getLetzterIndex(const IIdentifier& id);

/// The fields of a partial check: patterns (see `IdentifierImpl::passtZu`) by field name.
using MusterJeFeld = std::map<std::string, std::set<IdentifierImpl>, std::less<>>;

bool passtZuMenge(const MusterJeFeld& menge, const IIdentifier& id);

/// A null set stands for all fields.
bool istInMenge(const IIdentifier& id, const MusterJeFeld* menge);

}  // namespace mirdakrules_25_0
