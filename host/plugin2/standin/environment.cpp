#include "host/plugin2/standin/environment.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace dorv::standin {
namespace {

constexpr int FOUND = 0;
constexpr int NOT_FOUND = 1;

/// A tax number is stored as the office's four digits, a 0, the middle part, the end part and a check digit.
constexpr std::size_t OFFICE_LENGTH = 4;
constexpr std::size_t TAX_NUMBER_LENGTH = 13;
constexpr std::string_view SEPARATOR = "/";

/// Each state has a single office, so one record holds the facts of both.
struct Office {
    int number;
    std::string_view name;
    int state;
    std::string_view recipient;
    int officeDigits;
    int middleDigits;
    int endDigits;
    std::string_view exclusion;
    std::string_view procedure;
    std::span<const int> factors;
    std::span<const int> summands;
};

constexpr int FACTORS_11[] = {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
constexpr int FACTORS_2[] = {0, 0, 8, 4, 0, 2, 16, 8, 4, 2, 1, 2};
constexpr int SUMMANDS_2[] = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};

constexpr Office OFFICES[] = {
    {9901, "Musterstadt", 99, "XA", 3, 3, 4, "99[0-9]{2}0999[0-9]{5}", "11er-Verfahren", FACTORS_11, {}},
    {9802, "Beispielheim", 98, "XB", 2, 4, 3, "", "2er-Verfahren", FACTORS_2, SUMMANDS_2},
};

template <class Predicate>
const Office* findOffice(Predicate matches) {
    const Office* office = std::find_if(std::begin(OFFICES), std::end(OFFICES), matches);
    return office == std::end(OFFICES) ? nullptr : office;
}

const Office* findState(int state) {
    return findOffice([&](const Office& office) { return office.state == state; });
}

/// A plug-in must get a layout and a procedure for any state. It still rejects the number, for its unknown office.
const Office& stateOrFirst(int state) {
    const Office* office = findState(state);
    return office ? *office : OFFICES[0];
}

class Formatierung : public iface::ISteuernummerFormatierung {
public:
    explicit Formatierung(const Office& office) : office_(office) {}

    int getStellenMittelteil() const override { return office_.middleDigits; }
    int getStellenFinanzamtsteil() const override { return office_.officeDigits; }
    int getDritteZahl() const override { return 0; }
    int getStellenEndteil() const override { return office_.endDigits; }
    std::string getPraefix() const override { return {}; }
    std::string getTrenner1() const override { return std::string(SEPARATOR); }
    std::string getTrenner2() const override { return std::string(SEPARATOR); }
    std::string getTrenner3() const override { return {}; }

private:
    const Office& office_;
};

class Pruefziffernverfahren : public iface::IPruefziffernverfahren {
public:
    explicit Pruefziffernverfahren(const Office& office) : office_(office) {}

    std::string getName() const override { return std::string(office_.procedure); }
    std::vector<int> getFaktoren() const override { return {office_.factors.begin(), office_.factors.end()}; }
    std::vector<int> getSummanden() const override { return {office_.summands.begin(), office_.summands.end()}; }

private:
    const Office& office_;
};

}  // namespace

int Environment::getDrucksteuernummer(const std::string& steuernummer, std::string& out) {
    if (steuernummer.size() != TAX_NUMBER_LENGTH || steuernummer[OFFICE_LENGTH] != '0' ||
        steuernummer.find_first_not_of("0123456789") != std::string::npos) {
        return NOT_FOUND;
    }
    const Office* office = findState(std::stoi(steuernummer.substr(0, 2)));
    if (!office) {
        return NOT_FOUND;
    }
    const std::size_t middle = OFFICE_LENGTH + 1;
    out = steuernummer.substr(OFFICE_LENGTH - office->officeDigits, office->officeDigits);
    out.append(SEPARATOR).append(steuernummer, middle, office->middleDigits);
    out.append(SEPARATOR).append(steuernummer, middle + office->middleDigits);
    return FOUND;
}

int Environment::getFinanzamtsdaten(const std::string& nummer, iface::IFinanzamtsdaten* out, int) {
    const Office* found = findOffice([&](const Office& office) { return std::to_string(office.number) == nummer; });
    if (!found) {
        return NOT_FOUND;
    }
    out->setName(std::string(found->name));
    return FOUND;
}

bool Environment::istBundesfinanzamtsnummerGueltig(int nummer) {
    return findOffice([&](const Office& office) { return office.number == nummer; }) != nullptr;
}

std::string Environment::getLandesEmpfaenger(int bundesland) {
    const Office* office = findState(bundesland);
    return office ? std::string(office->recipient) : std::string();
}

iface::ISteuernummerFormatierung* Environment::getSteuernummerFormatierung(int bundesland) {
    return new Formatierung(stateOrFirst(bundesland));
}

iface::IPruefziffernverfahren* Environment::getPruefziffernverfahren(int bundesland, int, int) {
    return new Pruefziffernverfahren(stateOrFirst(bundesland));
}

std::vector<std::pair<std::string, std::string>> Environment::getAusschlussmuster(int bundesland) {
    const Office* office = findState(bundesland);
    if (!office || office->exclusion.empty()) {
        return {};
    }
    return {{std::string(office->exclusion), ""}};
}

}  // namespace dorv::standin
