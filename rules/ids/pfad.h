#pragma once

// The pieces of a field path such as "/TALV/AnlTALV801/Talv_600010".

#include <string>
#include <string_view>

namespace mirdakrules_25_0 {

/// "TALV"; empty unless the path begins with "/".
std::string ersterPfadTeil(std::string_view pfad);

/// "Talv_600010"; empty without a "/".
std::string letzterPfadTeil(std::string_view pfad);

/// "/TALV/AnlTALV801"; empty without a "/".
std::string pfadOhneLetztenTeil(std::string_view pfad);

}  // namespace mirdakrules_25_0
