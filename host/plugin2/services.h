#pragma once

// The services that a plug-in offers, and how it makes them known. The host calls "dorv_plugin2_initialize", looks up
// each registered getter by its name, and owns the services that the getters return. One thread at a time; any
// operation may throw.

#include <string>

#include "host/plugin2/environment.h"
#include "host/plugin2/logger.h"
#include "host/plugin2/processing_data.h"

namespace dorv::plugin2::iface {

class IPrintEngine;

/// A service, or the host object that a service is given and deletes with itself.
class IService {
public:
    virtual ~IService() = default;

    virtual bool isValid() const = 0;
};

class IRegexPluginService : public IService {
public:
    // Both answer the host object.
    virtual IService* getHostObject() const = 0;
    virtual IService* getHostObject2() const = 0;
};

class ISelectListService : public IRegexPluginService {
public:
    static constexpr int TYPE = 1;

    /// Appends the value list of a field, or of all fields when `feld` is empty, as a document.
    virtual int getSelectList(const std::string& feld, std::string& xml) = 0;
};

/// On one data object: read, then process once, then write or print. Each operation answers with a result code.
class IMirdakDataProcessingService : public IRegexPluginService {
public:
    static constexpr int TYPE = 2;

    /// Reads the flat dialect.
    virtual int readKds(IProcessingData& data, void* unused) = 0;
    /// Reads the form-structured dialect.
    virtual int readNds(IProcessingData& data, void* unused) = 0;
    virtual int writeNds(IProcessingData& data) = 0;
    /// `resultXml` is empty or an earlier result document, whose entries come first in the new one. A hard failure
    /// leaves it unchanged.
    virtual int process(IProcessingData& data, IProcessingEnvironment* environment, IMessageSource* messages,
                        std::string& resultXml) = 0;
    /// The engine keeps allocators of the plug-in afterwards. A code of its own comes back unchanged.
    virtual int print(IProcessingData& data, IProcessingEnvironment* environment, IPrintEngine* engine) = 0;
};

class IProcessingInfoService : public IRegexPluginService {
public:
    static constexpr int TYPE = 4;

    /// A property text: 0x1C, then for each property 0x1D, key, 0x1D, value, 0x1D, 0x1C.
    virtual bool getProperties(std::string& out) const = 0;
};

class ISchemaResolverService : public IRegexPluginService {
public:
    static constexpr int TYPE = 7;

    /// The entry schema, with a leading "./".
    virtual bool getSchemaFileName(std::string& out) const = 0;
    virtual bool hasUserSchemas(void* unused) const = 0;
    /// The zlib stream of a schema, by its bare file name. The bytes stay the plug-in's.
    virtual bool getSchema(const std::string& name, const char*& data, unsigned& unpackedLength,
                           unsigned& packedLength) const = 0;
    virtual std::string getSchemaVersion() const = 0;
    virtual std::string getSchemaPrefix() const = 0;
};

/// What a plug-in reports to while it is initialised.
class IPluginHost {
public:
    virtual ~IPluginHost() = default;

    virtual void setVersions(const std::string& product, const std::string& file, const std::string& util) = 0;
    /// `type` is the TYPE of the service's interface; `properties` is a property text.
    virtual void registerService(int type, const std::string& getterName, const std::string& dataTypeKey,
                                 const std::string& properties) = 0;
};

using InitializeFunc = bool (*)(IPluginHost* host);
/// The logger may be null. The service takes ownership of the host object.
using ServiceGetter = IService* (*)(IPluginLogger* logger, IService* hostObject);

}  // namespace dorv::plugin2::iface
