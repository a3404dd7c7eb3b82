#pragma once

// Reads a declaration's XML into a payload block. The caller chooses the dialect; nothing is detected.
//
//     const int result = ErklaerungssteuerReader().readKds(data, meta, logger);

#include <cstdint>
#include <string>

#include "comp/dorvqim2/host_interfaces.h"

namespace mirdakrules_25_0 {
class IMetaDatenartVZApp;
}

namespace dorv::qim2 {

class QIMErklDaten;

/// Where the payload block stands in the text, in bytes behind any byte-order mark.
struct NutzdatenBereich {
    std::uint64_t anfang = 0;
    std::uint64_t ende = 0;
};

/// Each read answers with a result code and logs the reason of a failure. The logger may be null. Running out of
/// memory inside the parser throws std::bad_alloc, and an exception that is no std::exception passes through.
class ErklaerungssteuerReader {
public:
    enum class Dialekt {
        /// Flat: each field carries its running form number, and "Usb" groups those of a sub-area.
        KDS,
        /// Form-structured: "Vordruck" groups the fields of a form, and each field carries its sub-area.
        NDS,
    };

    // On success the host receives the payload list and the span of the block; otherwise its data stay untouched.
    int readKds(IProcessingData& data, const mirdakrules_25_0::IMetaDatenartVZApp* meta, IPluginLogger* logger);
    int readNds(IProcessingData& data, const mirdakrules_25_0::IMetaDatenartVZApp* meta, IPluginLogger* logger);

    /// A failed read leaves `daten` partly filled.
    int readErklXmlDaten(QIMErklDaten* daten, Dialekt dialekt, const std::string& xml,
                         const mirdakrules_25_0::IMetaDatenartVZApp* meta, IPluginLogger* logger);

    /// The text of the last failure.
    std::string getFehlertext() const { return fehlertext_; }

private:
    int read(IProcessingData& data, Dialekt dialekt, const mirdakrules_25_0::IMetaDatenartVZApp* meta,
             IPluginLogger* logger);
    void meldeFehler(IPluginLogger* logger, std::string text);

    NutzdatenBereich bereich_;
    std::string fehlertext_;
};

}  // namespace dorv::qim2
