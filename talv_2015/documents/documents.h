#pragma once

// The files of this folder as the plug-in carries them. The build deflates and embeds them (talv_embed).

#include <span>
#include <string_view>

namespace dorv_77_2015 {

struct PackedDocument {
    std::string_view fileName;
    /// A zlib stream.
    std::span<const unsigned char> packed;
    unsigned unpackedLength;
};

/// The transfer document of the flat dialect. It includes the record schema and two schemas of the host.
extern const PackedDocument ENTRY_SCHEMA;
extern const PackedDocument RECORD_SCHEMA;
/// Its stream is followed by a text that identifies it. Link talv_print_template to get it.
extern const PackedDocument PRINT_TEMPLATE;

}  // namespace dorv_77_2015
