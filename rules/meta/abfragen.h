#pragma once

// What the keyed queries of the entities share: tables that compute an answer from typed members, and the checks of
// a query's parameters.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

namespace mirdakrules_25_0 {

template <class Entity>
struct Eigenschaft {
    std::string_view schluessel;
    boost::any (*lies)(const Entity&);
};

/// Nothing when the table lacks the key.
template <class Entity, std::size_t N>
std::optional<boost::any> liesEigenschaft(const Eigenschaft<Entity> (&tabelle)[N], const Entity& entity,
                                          std::string_view schluessel) {
    for (const Eigenschaft<Entity>& eigenschaft : tabelle) {
        if (eigenschaft.schluessel == schluessel) {
            return std::make_optional(eigenschaft.lies(entity));
        }
    }
    return std::nullopt;
}

/// Callers cast a text to std::string, never to a view.
inline boost::any alsText(std::string_view text) {
    return std::string(text);
}

/// Callers cast to the interface, never to the class.
template <class Interface, class Entity>
boost::any alsListe(const std::vector<const Entity*>& entities) {
    return std::vector<const Interface*>(entities.begin(), entities.end());
}

inline void pruefeGenauEinParameter(const std::vector<boost::any>& parameter) {
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
}

inline void pruefeHoechstensEinParameter(const std::vector<boost::any>& parameter) {
    if (parameter.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
}

/// The one parameter of a query. `erwartet` names its type in the message.
template <class Typ>
const Typ& getEinzigenParameter(const std::vector<boost::any>& parameter, std::string_view erwartet) {
    pruefeGenauEinParameter(parameter);
    const Typ* wert = boost::any_cast<Typ>(&parameter.front());
    if (wert == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: " + std::string(erwartet) + ").");
    }
    return *wert;
}

}  // namespace mirdakrules_25_0
