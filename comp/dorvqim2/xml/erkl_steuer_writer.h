#pragma once

// Writes the payload block of a declaration in the form-structured dialect.
//
//     const int result = ErklSteuerWriter::writeNutzdaten(data, meta, logger, {{"Vorsatzdat", ""}});

#include <map>
#include <string>

#include "comp/dorvqim2/host_interfaces.h"

namespace mirdakrules_25_0 {
class IMetaDatenartVZApp;
}

namespace dorv::qim2 {

/// The names under which forms are written, where they differ from their own. An empty one leaves the form out.
using VordruckNamen = std::map<std::string, std::string>;

class ErklSteuerWriter {
public:
    /// Hands the text to the host and answers with a result code. With code::WRITE_FAILED the host still receives
    /// what was written so far, well-formed. The logger may be null.
    static int writeNutzdaten(IProcessingData& daten, const mirdakrules_25_0::IMetaDatenartVZApp* meta,
                              IPluginLogger* logger, const VordruckNamen& vordruckNamen);
};

}  // namespace dorv::qim2
