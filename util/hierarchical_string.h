#pragma once

// The property text that the host reads: lists nested up to four levels deep. A list opens with the separator of its
// level (0x1C to 0x1F), and the same byte follows each of its items. Values are not escaped.
//
//     builder.addPair("Unterfallart", "77");

#include <string>
#include <string_view>
#include <vector>

namespace dorv::util {

class HierarchicalStringBuilder {
public:
    void add(std::string_view value);
    /// Throws std::runtime_error when three areas are open already.
    void beginArea();
    /// Throws std::runtime_error when no area is open.
    void endArea();

    // Each of these adds one area with the given values.
    void addPair(std::string_view first, std::string_view second);
    void addTriple(std::string_view first, std::string_view second, std::string_view third);
    void addList(const std::vector<std::string>& values);

    std::string toString() const { return text_; }

private:
    void appendSeparator();

    std::string text_;
    int level_ = 0;
    bool atStart_ = true;
};

HierarchicalStringBuilder& operator<<(HierarchicalStringBuilder& builder, std::string_view value);
HierarchicalStringBuilder& operator<<(HierarchicalStringBuilder& builder, const std::vector<std::string>& values);

}  // namespace dorv::util
