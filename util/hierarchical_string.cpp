#include "util/hierarchical_string.h"

#include <stdexcept>

namespace dorv::util {
namespace {

constexpr char OUTERMOST_SEPARATOR = 0x1C;
constexpr int DEEPEST_LEVEL = 3;

}  // namespace

void HierarchicalStringBuilder::add(std::string_view value) {
    if (atStart_) {
        appendSeparator();
        atStart_ = false;
    }
    text_ += value;
    appendSeparator();
}

void HierarchicalStringBuilder::beginArea() {
    if (level_ == DEEPEST_LEVEL) {
        throw std::runtime_error("Falschbedienung. Zu viele Hierarchie-Ebenen.");
    }
    // At the start the enclosing list is still to be opened; the new one is then opened by its first value.
    if (atStart_) {
        appendSeparator();
        ++level_;
    } else {
        ++level_;
        appendSeparator();
    }
}

void HierarchicalStringBuilder::endArea() {
    if (level_ == 0) {
        throw std::runtime_error("Falschbedienung. Vor Ende kein Bereich gestartet.");
    }
    --level_;
    appendSeparator();
    atStart_ = false;
}

void HierarchicalStringBuilder::addPair(std::string_view first, std::string_view second) {
    addList({std::string(first), std::string(second)});
}

void HierarchicalStringBuilder::addTriple(std::string_view first, std::string_view second, std::string_view third) {
    addList({std::string(first), std::string(second), std::string(third)});
}

void HierarchicalStringBuilder::addList(const std::vector<std::string>& values) {
    beginArea();
    for (const std::string& value : values) {
        add(value);
    }
    endArea();
}

void HierarchicalStringBuilder::appendSeparator() {
    text_ += static_cast<char>(OUTERMOST_SEPARATOR + level_);
}

HierarchicalStringBuilder& operator<<(HierarchicalStringBuilder& builder, std::string_view value) {
    builder.add(value);
    return builder;
}

HierarchicalStringBuilder& operator<<(HierarchicalStringBuilder& builder, const std::vector<std::string>& values) {
    builder.addList(values);
    return builder;
}

}  // namespace dorv::util
