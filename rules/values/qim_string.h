#pragma once

// A text of the rule language: a field's value or a literal.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "rules/values/vergleich.h"

namespace mirdakrules_25_0 {

class QIMString {
public:
    explicit QIMString(std::string wert) : wert_(std::move(wert)) {}
    QIMString(std::string wert, bool leer, bool nichtPruefungsrelevant)
        : wert_(std::move(wert)), leer_(leer), nichtPruefungsrelevant_(nichtPruefungsrelevant) {}

    const std::string& getWert() const { return wert_; }
    std::size_t getLaenge() const { return wert_.size(); }
    /// The field has no value.
    bool istLeer() const { return leer_; }
    /// The value must not be evaluated.
    bool istNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }

    // The flags take no part.
    bool operator==(const QIMString& other) const { return wert_ == other.wert_; }
    bool operator<(const QIMString& other) const { return wert_ < other.wert_; }

private:
    std::string wert_;
    bool leer_ = false;
    bool nichtPruefungsrelevant_ = false;
};

// Being inline, these are ready before any static object of a file that includes them.
inline const QIMString TEXT_LEER("", true, false);
inline const QIMString TEXT_NICHT_PRUEFUNGSRELEVANT("", false, true);

/// False if either text is empty, under every operator, UNGLEICH included.
bool vergleicheTexte(int vergleichsoperator, std::string_view a, std::string_view b);

}  // namespace mirdakrules_25_0
