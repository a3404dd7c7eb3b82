#pragma once

// A regular expression (ECMAScript syntax, "C" locale) that is always matched against a whole text.
//
//     static const Muster POSTLEITZAHL("[0-9]{5}");
//     if (POSTLEITZAHL.passt(wert)) { ... }
//
// Constructing one only stores the text. The first match compiles it, once per process for all objects with that
// text, and throws a std::runtime_error if it is malformed. Any thread may match at any time.
//
// Repeating a character or a class, as in "\d+", is safe on a text of any length. Repeating a group without an upper
// limit, as in "(a|bc)*", takes stack for each round.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirdakrules_25_0 {

class Muster {
public:
    explicit Muster(std::string text) : text_(std::move(text)) {}
    Muster(const Muster& other) : text_(other.text_) {}
    Muster& operator=(const Muster& other);

    const std::string& getText() const { return text_; }

    bool passt(std::string_view wert) const;

    /// The captured groups as views into `wert`, group 1 first; nothing if `wert` does not match.
    std::optional<std::vector<std::string_view>> gruppen(std::string_view wert) const;

private:
    struct Kompiliert;
    friend const Muster& getKompiliertesMuster(std::string_view muster);

    static const Kompiliert& ausCache(std::string_view text);
    const Kompiliert& kompiliert() const;

    std::string text_;
    mutable std::atomic<const Kompiliert*> kompiliert_ = nullptr;
};

/// The process-wide pattern with this text, already compiled: a malformed one throws here.
const Muster& getKompiliertesMuster(std::string_view muster);

}  // namespace mirdakrules_25_0
