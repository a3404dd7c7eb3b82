#include "host/plugin2/standin/plugin.h"

#include <dlfcn.h>
#include <zlib.h>

#include "host/plugin2/standin/host_object.h"

namespace dorv::standin {
namespace {

/// Takes the text up to the next separator, and the separator, off the front.
std::string takeUntil(std::string_view& text, char separator) {
    const std::size_t end = text.find(separator);
    std::string piece(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return piece;
}

}  // namespace

Properties parseProperties(std::string_view text) {
    constexpr char BETWEEN_PAIRS = '\x1C';
    constexpr char WITHIN_PAIR = '\x1D';
    Properties properties;
    takeUntil(text, BETWEEN_PAIRS);
    while (!text.empty()) {
        takeUntil(text, WITHIN_PAIR);
        std::string key = takeUntil(text, WITHIN_PAIR);
        properties.emplace_back(std::move(key), takeUntil(text, WITHIN_PAIR));
        takeUntil(text, BETWEEN_PAIRS);
    }
    return properties;
}

std::string loadSchema(const iface::ISchemaResolverService& resolver, const std::string& name) {
    const char* packed = nullptr;
    unsigned unpackedLength = 0;
    unsigned packedLength = 0;
    if (!resolver.getSchema(name, packed, unpackedLength, packedLength)) {
        throw PluginError("the plug-in has no schema " + name);
    }
    std::string schema(unpackedLength, '\0');
    uLongf length = unpackedLength;
    const int status = uncompress(reinterpret_cast<Bytef*>(schema.data()), &length,
                                  reinterpret_cast<const Bytef*>(packed), packedLength);
    if (status != Z_OK || length != unpackedLength) {
        throw PluginError("the plug-in's schema " + name + " is damaged");
    }
    return schema;
}

Plugin::Plugin(const std::string& path) : library_(dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL), dlclose) {
    if (!library_) {
        throw PluginError(std::string("cannot load the plug-in: ") + dlerror());
    }
}

void Plugin::initialize() {
    if (!getExport<iface::InitializeFunc>("dorv_plugin2_initialize")(this)) {
        throw PluginError("the plug-in could not be initialised");
    }
}

void Plugin::setVersions(const std::string& product, const std::string& file, const std::string& util) {
    versions_ = {product, file, util};
}

void Plugin::registerService(int type, const std::string& getterName, const std::string& dataTypeKey,
                             const std::string& properties) {
    registrations_.push_back({type, getterName, dataTypeKey, properties});
}

void* Plugin::getSymbol(const std::string& name) const {
    void* symbol = dlsym(library_.get(), name.c_str());
    if (!symbol) {
        throw PluginError("the plug-in does not export " + name);
    }
    return symbol;
}

iface::IService* Plugin::callGetter(int type, iface::IPluginLogger* logger) const {
    for (const Registration& registration : registrations_) {
        if (registration.type == type) {
            const auto getter = getExport<iface::ServiceGetter>(registration.getterName);
            if (iface::IService* service = getter(logger, new HostObject)) {
                return service;
            }
        }
    }
    throw PluginError("the plug-in offers no service of type " + std::to_string(type));
}

}  // namespace dorv::standin
