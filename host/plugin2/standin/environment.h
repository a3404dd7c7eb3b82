#pragma once

// Reference data of two invented tax offices, and no other:
//
//     office               state   recipient   a valid tax number   as printed
//     9901 Musterstadt     99      XA          9901012345671        901/123/45671
//     9802 Beispielheim    98      XB          9802012345674        02/1234/5674

#include "host/plugin2/environment.h"

namespace dorv::standin {

namespace iface = plugin2::iface;

class Environment : public iface::IProcessingEnvironment {
public:
    int getDrucksteuernummer(const std::string& steuernummer, std::string& out) override;
    int getFinanzamtsdaten(const std::string& nummer, iface::IFinanzamtsdaten* out, int reserved) override;
    bool istBundesfinanzamtsnummerGueltig(int nummer) override;
    std::string getLandesEmpfaenger(int bundesland) override;
    iface::ISteuernummerFormatierung* getSteuernummerFormatierung(int bundesland) override;
    iface::IPruefziffernverfahren* getPruefziffernverfahren(int bundesland, int finanzamt, int mittelteil) override;
    std::vector<std::pair<std::string, std::string>> getAusschlussmuster(int bundesland) override;
    bool istLaenderkuerzelGueltig(const std::string&) override { return false; }
    std::set<std::string> getTeleNummerAusschluesse() override { return {}; }
};

}  // namespace dorv::standin
