#pragma once

// The payload as the host sees it. The plug-in implements all of this.

#include <string>
#include <vector>

#include "host/plugin2/logger.h"

namespace dorv::plugin2::iface {

/// The payload blocks of one declaration.
class INutzdaten {
public:
    virtual ~INutzdaten() = default;

    virtual void log(IPluginLogger* logger) const = 0;
};

class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    virtual const std::string& getNutzdatenTicket() const = 0;
};

/// Names one value of a block. Nobody deletes an object through this interface.
class IPrintIdentifier {
public:
    virtual const std::string& getName() const = 0;
    /// The running number of the form comes first, the row last.
    virtual const std::vector<int>& getIndizes() const = 0;
    /// The sub-area; -2 for none.
    virtual int getInstanznummer() const = 0;
    virtual const std::string& getKontext() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

/// Walks the values of a block: while hasNext(), read the identifier and the value, then call next().
class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// Valid until the iterator moves.
    virtual const IPrintIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace dorv::plugin2::iface
