#pragma once

// Describes the print template that a plug-in carries.

#include <string>
#include <string_view>

namespace dorv::qim2 {

struct DruckvorlagenInfo {
    std::string_view version;
    std::string_view datenart;
    std::string_view jahr;
    std::string_view dateiname;
    /// In bytes.
    unsigned entpackteLaenge;
};

/// The form in which the host is told: "2015_77.xml*1.8.6.8.9".
inline std::string getDruckvorlageInformation(const DruckvorlagenInfo& info) {
    return std::string(info.dateiname).append("*").append(info.version);
}

}  // namespace dorv::qim2
