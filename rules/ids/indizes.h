#pragma once

// A field's positions: the sub-area, the running number of the form, the row.

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>

namespace mirdakrules_25_0 {

/// The first position of a field that lies outside every sub-area.
inline constexpr int OHNE_UNTERSACHBEREICH = -2;
inline constexpr std::string_view OHNE_UNTERSACHBEREICH_TEXT = "-2";

/// A vector of positions that does not allocate for up to four. A std::vector or a span converts to it.
class Indizes : public boost::container::small_vector<int, 4> {
public:
    Indizes() = default;
    // Inline elements are copied anyway, so there is no move.
    Indizes(const Indizes& other) = default;
    Indizes& operator=(const Indizes& other) = default;
    Indizes(std::initializer_list<int> werte) : Indizes(std::span(werte.begin(), werte.size())) {}
    Indizes(const std::vector<int>& werte) : Indizes(std::span(werte)) {}
    Indizes(std::span<const int> werte) {
        for (const int wert : werte) {
            push_back(wert);
        }
    }

    std::span<const int> alsSpan() const { return {data(), size()}; }
    std::vector<int> alsVektor() const { return {begin(), end()}; }

    friend bool operator==(const Indizes& a, const Indizes& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
};

/// Positions as the key of a map: the shorter vector orders first.
class IndexVektor {
public:
    explicit IndexVektor(const Indizes& indizes) : indizes_(indizes) {}

    const Indizes& getIndizes() const { return indizes_; }

    bool operator==(const IndexVektor& other) const = default;
    bool operator<(const IndexVektor& other) const {
        const std::size_t laenge = indizes_.size();
        return laenge != other.indizes_.size() ? laenge < other.indizes_.size() : indizes_ < other.indizes_;
    }

private:
    Indizes indizes_;
};

/// The index filter of a partial check, one entry per position. It is empty in a full check.
using IndexFilter = std::vector<bool>;

/// For the positions before the last; the last one always counts as open here.
inline bool istEbeneOffen(const IndexFilter& filter, std::size_t position) {
    return position + 1 >= filter.size() || filter[position];
}

inline bool istLetzteEbeneOffen(const IndexFilter& filter) {
    return filter.empty() || filter.back();
}

}  // namespace mirdakrules_25_0
