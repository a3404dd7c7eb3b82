#include "host/print2/engine/page_description.h"

#include <utility>

#include "host/print2/engine/template_error.h"
#include "host/print2/engine/xml_element.h"
#include "host/print2/formatter.h"

namespace dorv::print2 {
namespace {

using Kind = Element::Kind;

constexpr std::pair<std::string_view, Kind> KINDS[] = {
    {"untersachbereich", Kind::SUB_AREA},
    {"vordruck", Kind::FORM},
    {"block", Kind::BLOCK},
    {"mzi", Kind::ROWS},
    {"feld", Kind::FIELD},
    {"statischerinhalt", Kind::STATIC_TEXT},
    {"vorlagentrigger", Kind::TRIGGER},
};

/// The attributes of an element that become local variables.
constexpr std::string_view PUBLISHED_ATTRIBUTES[] = {"zeilennummer", CONTEXT_KEY_OBERFLAECHENWERT};

bool isVariable(const XmlElement& xml) {
    return xml.name == "variable" || xml.name == "textvariable";
}

Kind kindOf(const XmlElement& xml) {
    for (const auto& [name, kind] : KINDS) {
        if (name == xml.name) {
            return kind;
        }
    }
    throw TemplateError("<" + xml.name + "> does not belong in <laufdaten>");
}

BaseIntrusivePtr<SimplyTypedMap> readVariables(const XmlElement& parent) {
    BaseIntrusivePtr<SimplyTypedMap> variables(new SimplyTypedMap);
    for (const XmlElement& child : parent.children) {
        if (isVariable(child)) {
            variables->setTemplateText(child.getAttribute("varname"), child.getAttribute("varstringwert"));
        }
    }
    return variables;
}

const XmlElement& getByName(const XmlElement& parent, std::string_view elementName, const std::string& name) {
    for (const XmlElement* candidate : parent.findAll(elementName)) {
        if (const std::string* given = candidate->findAttribute("name"); given && *given == name) {
            return *candidate;
        }
    }
    throw TemplateError("there is no <" + std::string(elementName) + "> named " + name);
}

/// The texts in and below the element.
void readCells(const XmlElement& xml, Line& line) {
    if (xml.name == "HaruDruckText" || xml.name == "HaruDruckTextFrei") {
        const std::string& content = xml.getAttribute("inhalt");
        const std::string* needsAllValues = xml.findAttribute("ignoriereKeinInhalt");
        line.push_back({.content = content,
                        .isName = content.find("${") == std::string::npos,
                        .needsAllValues = needsAllValues && *needsAllValues == "true"});
    }
    for (const XmlElement& child : xml.children) {
        readCells(child, line);
    }
}

/// Each child of a "vorlage" is a line: a "HaruDruckZeile", a text on its own, or something without any text.
std::vector<Line> readLines(const XmlElement& vorlage) {
    std::vector<Line> lines;
    for (const XmlElement& child : vorlage.children) {
        readCells(child, lines.emplace_back());
    }
    return lines;
}

/// An alternative's "vorlage" has lines of its own, or refers to a plain one.
std::vector<Line> readAlternative(const XmlElement& alternative, const XmlElement& layouts) {
    const XmlElement& vorlage = alternative.get("vorlage");
    const std::string* reference = vorlage.findAttribute("vorlageRef");
    return readLines(reference ? getByName(layouts, "vorlage", *reference) : vorlage);
}

class Loader {
public:
    explicit Loader(const Allocators& allocators) : allocators_(allocators) {}

    PageDescription load(const XmlElement& root, const std::string& client) && {
        if (root.name != "dorvprint") {
            throw TemplateError("the root element is not <dorvprint>");
        }
        loadAttendants(getByName(root, "konfiguration", client));
        loadLayouts(root.get("formatvorlagen"));
        loadFixations(root.get("fixierungen"));
        description_.runData = loadElement(root.get("laufdaten"), Kind::ITERATION);
        return std::move(description_);
    }

private:
    template <class Base>
    BaseIntrusivePtr<Base> create(const std::string& className) const {
        const auto allocator = allocators_.find("Allocator" + className);
        if (allocator == allocators_.end()) {
            throw TemplateError("there is no allocator for " + className, UNKNOWN_CLASS);
        }
        const BaseIntrusivePtr<BaseObject> object(allocator->second->createInstance());
        BaseIntrusivePtr<Base> wanted = boost::dynamic_pointer_cast<Base>(object);
        if (!wanted) {
            throw TemplateError(className + " is a class of another kind", UNKNOWN_CLASS);
        }
        allocator->second->initInstance(object.get());
        return wanted;
    }

    void loadAttendants(const XmlElement& configuration) {
        std::string list;
        readVariables(getByName(configuration, "komponente", "FormatTemplateRenderer"))
            ->getStringVariable("benutzeKomponenten", list);
        std::vector<std::string> names;
        PrintUtil_splitStringX(list, ",", names);
        for (const std::string& name : names) {
            const XmlElement& component = getByName(configuration, "komponente", name);
            const std::string& className = component.getAttribute("klassenname");
            const auto& attendant = description_.attendants.emplace_back(create<IteratorAttendant>(className));
            attendant->setName(name);
            attendant->setTypeCode(className);
            attendant->setParameters(readVariables(component));
        }
    }

    BaseIntrusivePtr<Condition> loadCondition(const XmlElement& xml) const {
        const std::string& className = xml.getAttribute("auswerten");
        BaseIntrusivePtr<Condition> condition = createBuiltInCondition(className);
        if (!condition) {
            condition = create<Condition>(className);
        }
        const BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap);
        for (const auto& [name, value] : xml.attributes) {
            parameters->setTemplateText(name, value);
        }
        condition->setParameters(parameters);
        return condition;
    }

    void loadLayouts(const XmlElement& layouts) {
        for (const XmlElement& xml : layouts.children) {
            Layout layout;
            if (xml.name == "vorlage") {
                layout.push_back({.lines = readLines(xml)});
            }
            for (const XmlElement* alternative : xml.findAll("alternative")) {
                layout.push_back(
                    {loadCondition(alternative->get("bedingung")), readAlternative(*alternative, layouts)});
            }
            description_.layouts[xml.getAttribute("name")] = std::move(layout);
        }
    }

    void loadFixations(const XmlElement& fixations) {
        for (const XmlElement* xml : fixations.findAll("fixierungsklasse")) {
            description_.fixations.push_back(
                {create<FormatFixationExternalClass>(xml->getAttribute("klassenname")), readVariables(*xml)});
        }
        description_.globals = new SimplyTypedMap;
        for (const XmlElement* xml : fixations.findAll("globalevariablen")) {
            description_.globals->setAll(*readVariables(*xml));
        }
        for (const XmlElement* xml : fixations.findAll("ausgabe")) {
            description_.outputs.push_back(loadElement(*xml, Kind::OUTPUT));
        }
    }

    const Layout* findLayout(const XmlElement& xml) const {
        const std::string* reference = xml.findAttribute("vorlageRef");
        if (!reference) {
            return nullptr;
        }
        const auto layout = description_.layouts.find(*reference);
        if (layout == description_.layouts.end()) {
            throw TemplateError("there is no layout named " + *reference);
        }
        return &layout->second;
    }

    Element loadElement(const XmlElement& xml, Kind kind) {
        Element element{.kind = kind, .layout = findLayout(xml), .variables = readVariables(xml)};
        for (const std::string_view attribute : PUBLISHED_ATTRIBUTES) {
            if (const std::string* value = xml.findAttribute(attribute)) {
                element.variables->setTemplateText(attribute, *value);
            }
        }
        if (kind == Kind::FIELD) {
            element.name = description_.fieldPaths.emplace_back(xml.getAttribute("id"));
        } else {
            const std::string* name = xml.findAttribute("name");
            element.name = name ? *name : "";
            for (const XmlElement& child : xml.children) {
                if (!isVariable(child)) {
                    element.children.push_back(loadElement(child, kindOf(child)));
                }
            }
        }
        element.fieldsUpToEnd = description_.fieldPaths.size();
        return element;
    }

    const Allocators& allocators_;
    PageDescription description_;
};

}  // namespace

PageDescription loadPageDescription(std::string_view xml, const std::string& client, const Allocators& allocators) {
    return Loader(allocators).load(parseXml(xml), client);
}

}  // namespace dorv::print2
