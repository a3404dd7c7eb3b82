#pragma once

// The objects that a plug-in asks the host for by number. A host may lack any of them: each helper then answers null,
// and its caller goes on without.
//
//     if (const auto progress = createProgress()) { ... }

#include <memory>
#include <string>

#include "host/export.h"
#include "host/plugin2/processing_data.h"

namespace dorv::plugin2::iface {

class ISettings {
public:
    virtual ~ISettings() = default;

    // Both answer 0 when the key was found.
    virtual int getString(const std::string& key, std::string& out) const = 0;
    virtual int getInt(const std::string& key, int& out) const = 0;
};

class IFileSystemObject {
public:
    static constexpr int KIND_FILE = 1;

    virtual ~IFileSystemObject() = default;

    virtual void setPath(const std::string& path) = 0;
    virtual int getKind() const = 0;
    virtual bool readContent(std::string& out) const = 0;
};

class IProgress {
public:
    static constexpr int PHASE_READING = 10;  ///< counts bytes
    static constexpr int PHASE_WRITING = 20;  ///< counts forms
    static constexpr int PHASE_BLOCKS = 30;   ///< counts payload blocks

    virtual ~IProgress() = default;

    virtual void setProgress(int phase, unsigned done, unsigned total) = 0;
};

class IPruefOptionen {
public:
    virtual ~IPruefOptionen() = default;

    virtual bool mitHinweisen() const = 0;
};

/// A creator of any type; its number tells which.
using FactoryFunc = void (*)();

/// The creator with this number, or null. This is the one symbol that a plug-in imports from the library.
DORV_EXPORT FactoryFunc getFactoryFuncById(unsigned id);

/// For the host: installs a creator, or removes it with null.
DORV_EXPORT void setFactoryFunc(unsigned id, FactoryFunc creator);

/// Ties the number of a creator to its type.
template <class Object, class... Arguments>
struct Factory {
    using Creator = Object* (*)(Arguments...);

    unsigned id;

    Object* create(Arguments... arguments) const {
        const auto creator = reinterpret_cast<Creator>(getFactoryFuncById(id));
        return creator ? creator(arguments...) : nullptr;
    }

    void install(Creator creator) const { setFactoryFunc(id, reinterpret_cast<FactoryFunc>(creator)); }
};

inline constexpr Factory<ISettings> SETTINGS_FACTORY{1};
inline constexpr Factory<IFileSystemObject> FILE_SYSTEM_FACTORY{3};
inline constexpr Factory<IProgress> PROGRESS_FACTORY{4};
inline constexpr Factory<IPruefOptionen, IFlagSource*> PRUEF_OPTIONEN_FACTORY{5};

inline std::unique_ptr<ISettings> createSettings() {
    return std::unique_ptr<ISettings>(SETTINGS_FACTORY.create());
}

inline std::unique_ptr<IFileSystemObject> createFileSystemObject() {
    return std::unique_ptr<IFileSystemObject>(FILE_SYSTEM_FACTORY.create());
}

inline std::unique_ptr<IProgress> createProgress() {
    return std::unique_ptr<IProgress>(PROGRESS_FACTORY.create());
}

/// Whether the check options of this request ask for hints; false when the host has none.
inline bool sindHinweiseGewuenscht(IFlagSource* flags) {
    const IPruefOptionen* optionen = PRUEF_OPTIONEN_FACTORY.create(flags);  // stays the host's
    return optionen && optionen->mitHinweisen();
}

}  // namespace dorv::plugin2::iface
