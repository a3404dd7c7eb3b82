#pragma once

// The engine's read access to the field values of one declaration block.
//
//     for (auto it = daten.getIterator(); it->hasNext(); it->next()) { use(it->getIdentifier(), it->getWert()); }

#include <memory>
#include <string>
#include <string_view>

namespace mirdakrules_25_0 {

class IIdentifier;

/// A walk over all values. A fresh iterator stands on the first one. It must not outlive its data, nor see them change.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// True while the iterator stands on a value.
    virtual bool hasNext() = 0;
    virtual void next() = 0;

    /// Valid until `next`, so that an implementation can reuse one object.
    virtual const IIdentifier& getIdentifier() = 0;
    /// Valid as long as the data are unchanged.
    virtual std::string_view getWert() = 0;
};

class IDaten {
public:
    virtual ~IDaten() = default;

    /// The stored text, or an empty one.
    virtual std::string getWert(const IIdentifier& id) = 0;
    /// The text that names the field in messages and log lines.
    virtual std::string getFeldname(const IIdentifier& id) = 0;
    virtual std::unique_ptr<IDatenIterator> getIterator() = 0;

    /// For the identifier on which an iterator stands, an equal one that keeps its address as long as the data live,
    /// and is the same object at every call. Data whose iterators reuse one object must override this.
    virtual const IIdentifier& getBleibendenIdentifier(const IIdentifier& id) { return id; }

    /// Data that are filled by other means leave this as it is.
    virtual void setWert(const IIdentifier& /*id*/, std::string /*wert*/) {}
};

}  // namespace mirdakrules_25_0
