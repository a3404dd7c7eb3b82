#pragma once

// The engine's own failures. Beside the message they name the data type that was being validated.

#include <stdexcept>
#include <string>
#include <utility>

#include "util/latin9.h"

namespace mirdakrules_25_0 {

class MirdakRulesException : public std::runtime_error {
public:
    MirdakRulesException(std::string applikation, std::string jahr, std::string datenart, const std::string& meldung)
        : std::runtime_error(meldung),
          applikation_(std::move(applikation)),
          jahr_(std::move(jahr)),
          datenart_(std::move(datenart)) {}

    const std::string& getApplikation() const { return applikation_; }
    const std::string& getJahr() const { return jahr_; }
    const std::string& getDatenart() const { return datenart_; }

    /// `what()`, preceded by application, data type and year.
    virtual std::string getMeldungstext() const {
        return "Fehler für Applikation <"_l9 + applikation_ + "> Datenart <" + datenart_ + "> Veranlagungsjahr <" +
               jahr_ + ">: " + what();
    }

private:
    std::string applikation_;
    std::string jahr_;
    std::string datenart_;
};

/// The validator's set-up does not fit its rules, for example because an application condition is missing.
class ValidatorException : public MirdakRulesException {
public:
    using MirdakRulesException::MirdakRulesException;
};

}  // namespace mirdakrules_25_0
