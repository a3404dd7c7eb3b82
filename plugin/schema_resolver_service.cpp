#include "plugin/schema_resolver_service.h"

#include "talv_2015/documents/documents.h"

namespace dorv::talv {

using dorv_77_2015::ENTRY_SCHEMA;
using dorv_77_2015::RECORD_SCHEMA;

bool SchemaResolverService::isValid() const {
    return getHostObject() && getHostObject()->isValid();
}

bool SchemaResolverService::getSchemaFileName(std::string& out) const {
    // Hosts expect the "./" here, and strip it before they ask for the schema.
    out.assign("./").append(ENTRY_SCHEMA.fileName);
    return true;
}

bool SchemaResolverService::getSchema(const std::string& name, const char*& data, unsigned& unpackedLength,
                                      unsigned& packedLength) const {
    for (const dorv_77_2015::PackedDocument* schema : {&RECORD_SCHEMA, &ENTRY_SCHEMA}) {
        if (name == schema->fileName) {
            data = reinterpret_cast<const char*>(schema->packed.data());
            unpackedLength = schema->unpackedLength;
            packedLength = static_cast<unsigned>(schema->packed.size());
            return true;
        }
    }
    data = nullptr;
    unpackedLength = 0;
    return false;
}

}  // namespace dorv::talv
