#pragma once

// A result sink that keeps its findings, and can list them in a form that is easy to compare.
//
//     EXPECT_THAT(sink.summary(), ElementsAre("feldLeer 6000023@-2@1@1"));

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rules/api/ergebnis.h"
#include "rules/ids/identifier.h"

namespace mirdakrules_25_0::test {

/// An identifier as a field reference: "6000023@-2@1@1".
inline std::string reference(const IIdentifier& id) {
    std::string text = id.getName() + "@" + std::to_string(id.getInstanznummer());
    for (const int index : id.getIndizes()) {
        text += "@" + std::to_string(index);
    }
    return text;
}

class RecordingSink : public IErgebnis {
public:
    struct Finding {
        bool isError;
        std::string rule;
        std::string id;
        IdentifierImpl field;
        IdentifierImpl field2;
        std::string text;
        int category;
    };

    void fuegeHinweisEin(const std::string& rule, const std::string& id, std::unique_ptr<IIdentifier> field,
                         std::unique_ptr<IIdentifier> field2, const std::string& text, int category) override {
        findings.push_back({false, rule, id, IdentifierImpl(*field), IdentifierImpl(*field2), text, category});
    }

    void fuegeFehlerEin(const std::string& rule, const std::string& id, std::unique_ptr<IIdentifier> field,
                        std::unique_ptr<IIdentifier> field2, const std::string& text, int category) override {
        findings.push_back({true, rule, id, IdentifierImpl(*field), IdentifierImpl(*field2), text, category});
    }

    int getAnzahl(int category) override {
        return static_cast<int>(std::count_if(findings.begin(), findings.end(), [&](const Finding& finding) {
            return finding.isError && finding.category == category;
        }));
    }

    /// The rule id or error key of each finding.
    std::vector<std::string> ids() const {
        std::vector<std::string> result;
        for (const Finding& finding : findings) {
            result.push_back(finding.id);
        }
        return result;
    }

    /// Each finding as its id, a blank and the reference of its field.
    std::vector<std::string> summary() const {
        std::vector<std::string> result;
        for (const Finding& finding : findings) {
            result.push_back(finding.id + " " + reference(finding.field));
        }
        return result;
    }

    std::vector<Finding> findings;
};

}  // namespace mirdakrules_25_0::test
