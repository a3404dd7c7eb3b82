#pragma once

// The host's print engine, and the view of a payload block that it renders.

#include <memory>
#include <string>

#include "host/plugin2/environment.h"
#include "host/plugin2/nutzdaten.h"
#include "host/plugin2/processing_data.h"

namespace dorv::print2 {
class ObjectAllocator;
}

namespace dorv::plugin2::iface {

/// One payload block with what the meta model says about printing its fields. The plug-in implements it.
class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    virtual std::string getWert(const IPrintIdentifier& id) const = 0;
    /// A new iterator over all values, which the caller deletes.
    virtual IPrintDatenIterator* getIterator() const = 0;
    /// An iterator from the field's first value to the end of the block; false, and no change, without that value.
    virtual bool getIterator(const std::string& feldName, std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    virtual bool existiertFeld(const std::string& feldName) const = 0;

    virtual std::string getFeldname(const IPrintIdentifier& id) const = 0;
    virtual bool getPfadName(const std::string& feldName, std::string& pfadName) const = 0;
    virtual std::string getKennzahl(const IPrintIdentifier& id) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& id) const = 0;
    virtual std::string getSachbereich(const IPrintIdentifier& id) const = 0;
    /// The display text of an enumeration value.
    virtual std::string getOberflaechenwert(const std::string& feldName, const std::string& wert) const = 0;
    virtual std::string istSonderdruck(const IPrintIdentifier& id) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& id) const = 0;
    virtual int getNachkommastellen(const IPrintIdentifier& id) const = 0;
    virtual bool istErsteSeiteFeld(const IPrintIdentifier& id) const = 0;
    virtual bool istMerkmalGesetzt(const std::string& merkmal) const = 0;
    virtual bool sindFeldnamenEindeutig() const = 0;

    virtual IFlagSource* getFlagSource() const = 0;
    virtual IProcessingEnvironment* getDruckKontext() const = 0;
    virtual INutzdatenblock* getNutzdatenblock() const = 0;
    /// The block's position in the payload, from 0, and the number of blocks.
    virtual unsigned getIndex() const = 0;
    virtual unsigned getAnzahl() const = 0;
};

/// Where the engine finds the classes that a template names.
class IAllocatorRegistry {
public:
    virtual ~IAllocatorRegistry() = default;

    /// The registry takes ownership.
    virtual void addAllocator(const char* name, print2::ObjectAllocator* allocator) = 0;
};

class IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    /// Renders one block; 0 is success.
    virtual int print(IProcessingData& data, const IPrintDaten* daten, const std::string& pageDescription,
                      bool severalBlocks) = 0;
    virtual IAllocatorRegistry* getRegistry() = 0;
};

}  // namespace dorv::plugin2::iface
