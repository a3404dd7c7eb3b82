#pragma once

// What the host passes with every call on one declaration: the text, the payload read from it, and the request.

#include <string>
#include <utility>

#include "host/plugin2/nutzdaten.h"

namespace dorv::plugin2::iface {

/// What the host's caller asked for.
class IFlagSource {
public:
    virtual ~IFlagSource() = default;

    virtual std::string getKennung() const = 0;
    /// The kind of request, such as "send-NoSig"; not the record header's "vorgang".
    virtual std::string getVorgang() const = 0;
    virtual bool isAuthentifiziert() const = 0;
    /// Whether errors belong in the result document.
    virtual bool mitFehlern() const = 0;
    /// Either of these two asks for the tele number and the order key in the result document.
    virtual bool mitErfolgsdatenA() const = 0;
    virtual bool mitErfolgsdatenB() const = 0;
    virtual bool istTestfall() const = 0;
    /// Only the first page is wanted, which also makes the check a partial one.
    virtual bool istErsteSeiteDruck() const = 0;

    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
    virtual void setEmpfaengerId(const std::string& empfaengerId) = 0;

    // Asked only for a printout.
    virtual std::string getHerstellerId() const = 0;
    virtual std::string getDateinamensteil() const = 0;
    /// YYYYMMDDhhmmss, or empty when the declaration has not been sent.
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    virtual std::string getTestmerker() const = 0;
    virtual std::string getHashcode() const = 0;
    virtual std::string getVersandart() const = 0;
    virtual std::string getFusstext() const = 0;
    virtual bool isVorschau() const = 0;
};

class IProcessingData {
public:
    virtual ~IProcessingData() = default;

    /// The declaration: the same unchanged string on every call.
    virtual const std::string& getXml() const = 0;
    /// Never null.
    virtual IFlagSource* getFlagSource() = 0;
    /// Null before a read.
    virtual INutzdaten* getNutzdaten() = 0;
    /// The host takes ownership.
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
    /// Start and length of the payload part within getXml(). The host copies the pair.
    virtual void setNutzdatenBereich(const std::pair<const char*, unsigned>* bereich) = 0;
    /// Receives the payload written in the form-structured dialect.
    virtual void setNdsXml(std::string xml) = 0;
};

}  // namespace dorv::plugin2::iface
