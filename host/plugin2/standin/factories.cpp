#include "host/plugin2/standin/factories.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "host/plugin2/factories.h"
#include "host/plugin2/standin/read_file.h"

namespace dorv::standin {
namespace {

using namespace plugin2::iface;

constexpr int FOUND = 0;
constexpr int NOT_FOUND = 1;

/// A creator takes no argument, so it finds its data here.
const Factories* current = nullptr;

class Settings : public ISettings {
public:
    explicit Settings(SettingsMap values) : values_(std::move(values)) {}

    int getString(const std::string& key, std::string& out) const override {
        const auto value = values_.find(key);
        if (value == values_.end()) {
            return NOT_FOUND;
        }
        out = value->second;
        return FOUND;
    }

    int getInt(const std::string& key, int& out) const override {
        std::string text;
        if (getString(key, text) != FOUND) {
            return NOT_FOUND;
        }
        const std::optional<int> value = intSetting(text);
        if (!value) {
            return NOT_FOUND;
        }
        out = *value;
        return FOUND;
    }

private:
    SettingsMap values_;
};

class FileSystemObject : public IFileSystemObject {
public:
    void setPath(const std::string& path) override { path_ = path; }

    int getKind() const override {
        std::error_code ignored;
        return std::filesystem::is_regular_file(path_, ignored) ? KIND_FILE : 0;
    }

    bool readContent(std::string& out) const override {
        try {
            out = readFile(path_);
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

private:
    std::string path_;
};

class Progress : public IProgress {
public:
    explicit Progress(ProgressListener listener) : listener_(std::move(listener)) {}

    void setProgress(int phase, unsigned done, unsigned total) override { listener_(phase, done, total); }

private:
    ProgressListener listener_;
};

}  // namespace

std::optional<int> intSetting(std::string_view value) {
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

Factories::Factories(SettingsMap settings, ProgressListener progress)
    : settings_(std::move(settings)), progress_(std::move(progress)) {
    if (current) {
        throw std::logic_error("the host's factories are already installed");
    }
    current = this;
    SETTINGS_FACTORY.install([]() -> ISettings* { return new Settings(current->settings_); });
    FILE_SYSTEM_FACTORY.install([]() -> IFileSystemObject* { return new FileSystemObject; });
    PRUEF_OPTIONEN_FACTORY.install([](IFlagSource* flags) { return dynamic_cast<IPruefOptionen*>(flags); });
    if (progress_) {
        PROGRESS_FACTORY.install([]() -> IProgress* { return new Progress(current->progress_); });
    }
}

Factories::~Factories() {
    SETTINGS_FACTORY.install(nullptr);
    FILE_SYSTEM_FACTORY.install(nullptr);
    PRUEF_OPTIONEN_FACTORY.install(nullptr);
    PROGRESS_FACTORY.install(nullptr);
    current = nullptr;
}

}  // namespace dorv::standin
