/*
 * Holds one table of header values, each with the part it stands in and a getter that reads it
 * from a block, and works out that part for an element from its path alone. The element names are
 * derived from the same table, so a row added there is also among the names to look for. Part
 * names in the rows and in `PARTS` must match exactly, since callers compare them with the answer
 * of `partOf`.
 */
#include "fuzz/header_values.h"

#include <algorithm>
#include <iterator>

#include "comp/dorvqim2/data/vorsatz.h"

namespace dorv::fuzz {
namespace {

struct Part {
    std::string_view name;
    /// The part that it stands in.
    std::string_view in;
    /// Whether it may stand anywhere inside that part, and not only where no other part lies between.
    bool isAnywhereIn = false;
};

// An empty `in` means that no part is open yet. Lookup takes the first row with a name, so names
// must stay unique.
constexpr Part PARTS[] = {
    {"Nutzdatenblock", ""},
    {"NutzdatenHeader", "Nutzdatenblock", true},
    {"Hersteller", "NutzdatenHeader"},
    {"Nutzdaten", "Nutzdatenblock"},
    {"Jahressteuererklaerung", "Nutzdaten"},
    {"Vorsatz", "Jahressteuererklaerung"},
    {"Rueckuebermittlung", "Vorsatz"},
};

}  // namespace

std::string HeaderValue::name() const {
    return std::string(element) + (attribute.empty() ? "" : '@' + std::string(attribute));
}

const std::vector<HeaderValue>& headerValues() {
    static const std::vector<HeaderValue> values = [] {
        using Block = qim2::QIMErklDaten;
        std::vector<HeaderValue> values{
            {"NutzdatenHeader", "NutzdatenHeader", "version", &Block::getNutzdatenHeaderVersion},
            {"NutzdatenHeader", "NutzdatenTicket", "", &Block::getNutzdatenTicket},
            {"NutzdatenHeader", "Empfaenger", "id", &Block::getEmpfaengerId},
            {"NutzdatenHeader", "Empfaenger", "", &Block::getEmpfaenger},
            {"NutzdatenHeader", "DatenLieferant", "", &Block::getDatenLieferant},
            {"Hersteller", "ProduktName", "", &Block::getProduktName},
            {"Hersteller", "ProduktVersion", "", &Block::getProduktVersion},
            {"Jahressteuererklaerung", "Jahressteuererklaerung", "version", &Block::getVersion},
            {"Vorsatz", "Copyright", "", &Block::getCopyright},
            {.part = "Vorsatz", .element = "TeleNummer", .read = &Block::getTeleNummer, .isOnlyInForms = true},
            {"Rueckuebermittlung", "Rueckuebermittlung", "bescheid", &Block::getBescheid},
            {"Rueckuebermittlung", "ArtRueckuebermittlung", "", &Block::getArtRueckuebermittlung},
            {"Rueckuebermittlung", "SchluesselRueckuebermittlung", "", &Block::getSchluesselRueckuebermittlung},
            {"Rueckuebermittlung", "AdresseRueckuebermittlung", "", &Block::getAdresseRueckuebermittlung},
        };
        // The getter holds its own copy of the field, so it does not depend on the loop variable.
        const auto kept = [](const qim2::VorsatzFeld& field) {
            return [field](const Block& block) { return block.getVorsatzWert(field); };
        };
        for (const qim2::VorsatzFeld& field : qim2::vorsatz::ATTRIBUTE) {
            values.push_back({"Vorsatz", "Vorsatz", field.name, kept(field), true});
        }
        for (const qim2::VorsatzFeld& field : qim2::vorsatz::ELEMENTE) {
            values.push_back({"Vorsatz", field.name, "", kept(field), true});
        }
        return values;
    }();
    return values;
}

// An element with several values, such as "Empfaenger" with its text and its id, is named once, in
// the order of first appearance.
const std::vector<std::string_view>& headerElementNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> names;
        for (const HeaderValue& value : headerValues()) {
            if (std::ranges::find(names, value.element) == names.end()) {
                names.push_back(value.element);
            }
        }
        return names;
    }();
    return names;
}

// Walks the path from the outside in and keeps a stack of the parts entered. The answer may point
// into `path`, so it must not outlive that text.
std::string_view partOf(std::string_view path) {
    std::vector<std::string_view> open;
    for (std::size_t begin = 1; begin < path.size();) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view name = path.substr(begin, end - begin);
        begin = end + 1;
        const auto* part = std::ranges::find(PARTS, name, &Part::name);
        // In "/Nutzdatenblock/NutzdatenHeader/Hersteller/NutzdatenHeader" the second header is
        // passed over and the answer stays "Hersteller"; without this check it would open again,
        // as it may stand anywhere in the block.
        if (part == std::end(PARTS) || std::ranges::find(open, name) != open.end()) {
            continue;
        }
        const std::string_view innermost = open.empty() ? "" : open.back();
        // "/Nutzdatenblock/Vorsatz" gives "Nutzdatenblock", because the innermost part is not
        // "Jahressteuererklaerung".
        if (part->isAnywhereIn ? std::ranges::find(open, part->in) != open.end() : innermost == part->in) {
            open.push_back(name);
        }
    }
    return open.empty() ? "" : open.back();
}

}  // namespace dorv::fuzz
