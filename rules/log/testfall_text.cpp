#include "rules/log/testfall_text.h"

#include <algorithm>
#include <vector>

#include "rules/log/aufzeichnung.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

std::vector<std::string> pfadTeile(const std::string& name) {
    std::vector<std::string> teile = split(name, '/');
    if (teile.front().empty()) {
        teile.erase(teile.begin());
    }
    return teile;
}

/// The text between the brackets of each step. Two indices belong to the form and the field, however long the path is.
std::vector<std::string> indexTexte(const std::vector<int>& indizes, std::size_t anzahlTeile) {
    std::vector<std::string> texte(std::max(anzahlTeile, indizes.size()));
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        const bool istZeile = indizes.size() == 2 && i == 1;
        texte[istZeile ? texte.size() - 1 : i] = std::to_string(indizes[i]);
    }
    return texte;
}

/// Null for a character that stands for itself. Every text goes into an attribute, where a parser reads a raw tab or
/// line break as a blank.
const char* xmlErsatz(char zeichen) {
    switch (zeichen) {
        case '&':
            return "&amp;";
        case '"':
            return "&quot;";
        case '\'':
            return "&apos;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '\r':
            return "&#13;";
        case '\n':
            return "&#10;";
        case '\t':
            return "&#9;";
        default:
            return static_cast<unsigned char>(zeichen) < ' ' ? "?" : nullptr;
    }
}

}  // namespace

std::string formatiereIdentifier(const IIdentifier& id) {
    std::vector<std::string> teile = pfadTeile(id.getName());
    const std::vector<std::string> indizes = indexTexte(id.getIndizes(), teile.size());
    teile.resize(indizes.size());

    const int usb = id.getInstanznummer();
    std::string text = usb == OHNE_UNTERSACHBEREICH ? "/[]" : "/[" + std::to_string(usb) + "]";
    for (std::size_t i = 0; i < teile.size(); ++i) {
        text += "/" + teile[i] + "[" + indizes[i] + "]";
    }
    return text;
}

std::string maskiereXml(std::string_view text) {
    std::string maskiert;
    maskiert.reserve(text.size());
    for (const char zeichen : text) {
        if (const char* ersatz = xmlErsatz(zeichen)) {
            maskiert += ersatz;
        } else {
            maskiert += zeichen;
        }
    }
    return maskiert;
}

std::string ersetzeFeldnamen(const DatenWrapper& daten, const std::string& text) {
    std::vector<std::string> teile = split(text, '$');
    for (std::size_t i = 1; i < teile.size(); i += 2) {
        const auto eintrag = daten.getWerte().find(teile[i]);
        if (!teile[i].empty() && eintrag != daten.getWerte().end()) {
            teile[i] = maskiereXml(eintrag->second);
        }
    }
    return joinChar(teile, '$');
}

}  // namespace mirdakrules_25_0
