#pragma once

// Output for people. The plug-in's texts are ISO-8859-15; a terminal gets UTF-8.

#include <cstdio>
#include <string>
#include <string_view>

#include "host/plugin2/logger.h"

namespace dorv::cli {

std::string toUtf8(std::string_view latin9);

void putBytes(std::FILE* stream, std::string_view bytes);
/// Converts the text and ends the line.
void putLine(std::FILE* stream, std::string_view latin9);

/// Writes to standard error.
class ConsoleLogger : public plugin2::iface::IPluginLogger {
public:
    explicit ConsoleLogger(int lowestLevel) : lowestLevel_(lowestLevel) {}

    void log(const std::string& text, int level) override;
    bool isEnabled(int level) const override { return level >= lowestLevel_; }

private:
    int lowestLevel_;
};

}  // namespace dorv::cli
