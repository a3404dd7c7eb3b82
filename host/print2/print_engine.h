#pragma once

// The stand-in for the host's print engine. It drives a plug-in's print classes from a template as the real one would,
// but knows no pages, positions or fonts: the result is text, one line for each line of a layout.
//
//     PrintEngine engine;
//     if (service.print(data, &environment, &engine) == 0) { show(engine.getPrintouts().front().text); }

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/plugin2/print.h"
#include "host/print2/object.h"

namespace dorv::print2 {

// What `print` answers when it fails.
inline constexpr int INVALID_TEMPLATE = 610501001;
inline constexpr int UNKNOWN_CLASS = 610501002;

struct PrintOptions {
    /// Selects the template's configuration. "server" is also an operating mode; any other name runs as a client.
    std::string client = "swhersteller";
    /// A PRINT_MODE_*; without it, preview or live as the request says.
    std::optional<int> printMode;
    /// Names and values that a fixation exports in PRINT_MODE_DEBUG.
    std::vector<std::pair<std::string, std::string>> debugVariables;
};

struct Printout {
    /// The name that the plug-in proposes. No file is written.
    std::string fileName;
    /// ISO-8859-15, without any control character but the LF that ends each line.
    std::string text;
};

using Allocators = std::map<std::string, std::unique_ptr<ObjectAllocator>>;

/// Owns allocators whose code is the plug-in's: destroy it before the plug-in is unloaded.
class DORV_EXPORT PrintEngine final : public plugin2::iface::IPrintEngine, private plugin2::iface::IAllocatorRegistry {
public:
    explicit PrintEngine(PrintOptions options = {}) : options_(std::move(options)) {}

    /// An exception of a print class passes through.
    int print(plugin2::iface::IProcessingData& data, const plugin2::iface::IPrintDaten* daten,
              const std::string& pageDescription, bool severalBlocks) override;
    plugin2::iface::IAllocatorRegistry* getRegistry() override { return this; }

    /// One for each `print` that succeeded.
    const std::vector<Printout>& getPrintouts() const { return printouts_; }
    /// What was wrong with the template of the last `print`, if anything.
    const std::string& getTemplateError() const { return templateError_; }

private:
    void addAllocator(const char* name, ObjectAllocator* allocator) override;

    PrintOptions options_;
    Allocators allocators_;
    std::vector<Printout> printouts_;
    std::string templateError_;
};

}  // namespace dorv::print2
