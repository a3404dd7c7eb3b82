#pragma once

// Offers settings, files and check options to plug-ins for as long as it lives. At most one exists at a time.
//
//     const Factories factories({{"validieren.fehler_max", "100"}});

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dorv::standin {

using SettingsMap = std::map<std::string, std::string>;
using ProgressListener = std::function<void(int phase, unsigned done, unsigned total)>;

/// The number that `ISettings::getInt` finds in a value: the whole text in decimals, with "-" before a negative one.
std::optional<int> intSetting(std::string_view value);

class Factories {
public:
    /// Without a listener there is no progress object.
    explicit Factories(SettingsMap settings = {}, ProgressListener progress = {});
    Factories(const Factories&) = delete;
    Factories& operator=(const Factories&) = delete;
    ~Factories();

private:
    SettingsMap settings_;
    ProgressListener progress_;
};

}  // namespace dorv::standin
