// talv-host: loads the plug-in as a tax-filing client would, and runs one of its services.

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "host/cli/commands.h"
#include "host/cli/console.h"
#include "host/cli/report.h"
#include "host/plugin2/result_codes.h"

namespace dorv::cli {
namespace {

enum ExitStatus { STATUS_SUCCESS = 0, STATUS_FINDINGS = 1, STATUS_FAILURE = 2 };

/// An absolute path, so that the loader searches nowhere else.
std::filesystem::path pluginPath(const Options& options) {
    if (!options.pluginPath.empty()) {
        return std::filesystem::absolute(options.pluginPath);
    }
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" / "libtalv_2015.so";
}

/// An exception of the plug-in cannot outlive the library, so it leaves as one of the program's own.
std::optional<int> runInPlugin(const Options& options) {
    const standin::Factories factories(options.settings);
    standin::Plugin plugin(pluginPath(options));
    try {
        plugin.initialize();
        return runCommand(plugin, options);
    } catch (const standin::PluginError& error) {
        throw std::runtime_error(error.what());
    } catch (const std::system_error& error) {
        throw std::runtime_error(error.what());
    } catch (const std::exception& error) {
        throw std::runtime_error("the plug-in failed: " + toUtf8(error.what()));
    } catch (...) {
        throw std::runtime_error("the plug-in failed with an unknown exception");
    }
}

ExitStatus statusOf(int resultCode) {
    if (resultCode == plugin2::iface::code::OK) {
        return STATUS_SUCCESS;
    }
    return isCompleted(resultCode) ? STATUS_FINDINGS : STATUS_FAILURE;
}

ExitStatus run(const Options& options) {
    const std::optional<int> resultCode = runInPlugin(options);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        throw std::runtime_error("cannot write to standard output");
    }
    if (!resultCode) {
        return STATUS_SUCCESS;
    }
    putLine(stderr, "result: " + std::to_string(*resultCode) + " (" + std::string(meaningOf(*resultCode)) + ")");
    return statusOf(*resultCode);
}

}  // namespace
}  // namespace dorv::cli

int main(int argc, char** argv) {
    using namespace dorv::cli;
    try {
        const std::optional<Options> options = parseOptions(argc, argv);
        return options ? run(*options) : STATUS_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "talv-host: %s\n", error.what());
        return STATUS_FAILURE;
    }
}
