#pragma once

// Tax-office data for the engine, with the invented offices 9901 and 9802. A test may change the public members.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "rules/api/defdaten_steuernummer.h"

namespace mirdakrules_25_0::test {

class TaxOffices : public IDefdatenSteuernummer {
public:
    struct State : IFormatierung, IPruefziffernverfahrenDefinition {
        State() = default;
        State(int officeDigits, int middleDigits, std::string procedure, std::vector<int> factors,
              std::vector<int> summands)
            : officeDigits(officeDigits),
              middleDigits(middleDigits),
              endDigits(7 - middleDigits),
              separator("/"),
              procedure(std::move(procedure)),
              factors(std::move(factors)),
              summands(std::move(summands)) {}

        int getStellenMittelteil() const override { return middleDigits; }
        int getStellenFinanzamtsteil() const override { return officeDigits; }
        int getDritteZahl() const override { return 0; }
        int getStellenEndteil() const override { return endDigits; }
        const std::string& getPraefix() const override { return prefix; }
        const std::string& getTrenner1() const override { return separator; }
        const std::string& getTrenner2() const override { return separator; }
        const std::string& getTrenner3() const override { return lastSeparator; }
        const std::string& getName() const override { return procedure; }
        const std::vector<int>& getFaktoren() const override { return factors; }
        const std::vector<int>& getSummanden() const override { return summands; }

        int officeDigits = 0;
        int middleDigits = 0;
        int endDigits = 0;
        std::string prefix;
        std::string separator;
        std::string lastSeparator;
        std::string procedure;
        std::vector<int> factors;
        std::vector<int> summands;
        Ausschlussmuster exclusions;
    };

    TaxOffices() { states[99].exclusions = {{"99[0-9]{2}0999[0-9]{5}", ""}}; }

    const IFormatierung* getFormatierung(int state) const override { return &states[state]; }
    bool istBundesfinanzamtsnummerGueltig(int office) const override { return office == 9901 || office == 9802; }
    const IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int state, int office, int middle) const override {
        lastProcedureQuery = {state, office, middle};
        return &states[state];
    }
    const IFinanzamtAdresse* getFinanzamtAdresse(int /*office*/) const override { return nullptr; }
    std::string getEmpfaenger(int state) const override { return state == 99 ? "XA" : state == 98 ? "XB" : ""; }
    const Ausschlussmuster& getAusschlussmuster(int state) const override { return states[state].exclusions; }
    bool istLaenderkuerzelGueltig(const std::string& code) const override { return code == "XA" || code == "XB"; }

    /// Any other state gets an empty entry when it is asked for.
    mutable std::map<int, State> states{
        {99, {3, 3, "11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}}},
        {98, {2, 4, "2er-Verfahren", {0, 0, 8, 4, 0, 2, 16, 8, 4, 2, 1, 2}, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}}},
    };
    mutable std::tuple<int, int, int> lastProcedureQuery;
};

}  // namespace mirdakrules_25_0::test
