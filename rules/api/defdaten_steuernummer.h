#pragma once

// The reference data behind the checks of tax numbers, tax-office numbers and country abbreviations. The engine holds
// none of it: the caller of a validation puts an implementation into the validation mode.

#include <string>
#include <utility>
#include <vector>

namespace mirdakrules_25_0 {

/// How one federal state writes its tax numbers on screen: prefix, Finanzamtsteil, separator 1, Mittelteil,
/// separator 2, Endteil, separator 3, check digit. The four texts go into a pattern unescaped.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual int getStellenMittelteil() const = 0;
    virtual int getStellenFinanzamtsteil() const = 0;
    virtual int getDritteZahl() const = 0;
    virtual int getStellenEndteil() const = 0;
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrenner1() const = 0;
    virtual const std::string& getTrenner2() const = 0;
    virtual const std::string& getTrenner3() const = 0;
};

/// How the check digit of a tax number is computed.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    /// "11er-Verfahren", "11er-Verfahren-NRW", "modifiziertes 11er-Verfahren" or "2er-Verfahren". Under any other
    /// name no number is valid.
    virtual const std::string& getName() const = 0;
    /// One for each of the first twelve digits.
    virtual const std::vector<int>& getFaktoren() const = 0;
    /// One for each of the first twelve digits; only the "2er-Verfahren" has them.
    virtual const std::vector<int>& getSummanden() const = 0;
};

class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;

    virtual const std::string& getAdresszeile1() const = 0;
    virtual const std::string& getAdresszeile2() const = 0;
    virtual const std::string& getAdresszeile3() const = 0;
    virtual const std::string& getName() const = 0;
};

/// In each pair the first text is a pattern that no valid tax number matches; the second is not read.
using Ausschlussmuster = std::vector<std::pair<std::string, std::string>>;

/// What the getters point or refer to belongs to this object and holds until the same getter is called again. No
/// pointer is null: where nothing is known, the answer is an empty object.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;

    virtual const IFormatierung* getFormatierung(int bundeslandnummer) const = 0;
    virtual bool istBundesfinanzamtsnummerGueltig(int bundesfinanzamtsnummer) const = 0;
    /// `bundesfinanzamtsnummer` is -1 for a Bundessteuernummer.
    virtual const IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int bundeslandnummer,
                                                                             int bundesfinanzamtsnummer,
                                                                             int mittelteil) const = 0;
    virtual const IFinanzamtAdresse* getFinanzamtAdresse(int bundesfinanzamtsnummer) const = 0;
    virtual std::string getEmpfaenger(int bundeslandnummer) const = 0;
    virtual const Ausschlussmuster& getAusschlussmuster(int bundeslandnummer) const = 0;
    virtual bool istLaenderkuerzelGueltig(const std::string& laenderkuerzel) const = 0;
};

}  // namespace mirdakrules_25_0
