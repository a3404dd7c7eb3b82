#pragma once

// What the print engine would hand to a print class: a format state with a global store and the data-set service, over
// the declaration of StepHarness. The print classes log to `log`, from level 3 on.

#include <map>
#include <string>

#include "comp/dorvqim2/print/lookup.h"
#include "comp/dorvqim2/print/print_daten.h"
#include "comp/dorvqim2/services/logging.h"
#include "tests/support/fixed_validator.h"
#include "tests/support/step_fixture.h"

namespace dorv::print2::test {

using Texts = std::map<std::string, std::string>;

inline constexpr char UNSET[] = "<unset>";

inline std::string textOf(const SimplyTypedMap& variables, std::string_view name) {
    return findeText(variables, name).value_or(UNSET);
}

inline void setTexts(SimplyTypedMap& variables, const Texts& texts) {
    for (const auto& [name, text] : texts) {
        variables.setStringVariable(name, text);
    }
}

inline void expectTexts(const SimplyTypedMap& variables, const Texts& expected, const std::string& prefix = "") {
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(textOf(variables, prefix + name), text) << prefix << name;
    }
}

inline DataFieldPtr itemField(DataField::Content content, std::vector<PropertyInfo> properties = {}) {
    return new DataItemDataField(std::move(content), new DataItem(std::move(properties)));
}

struct PrintHarness : qim2::test::StepHarness {
    PrintHarness() {
        validator.meta = meta;
        log.lowestLevel = qim2::LEVEL_WARNING;
        qim2::setPluginLogger(&log);
        attach(&view);
    }
    ~PrintHarness() { qim2::setPluginLogger(nullptr); }

    /// Replaces the service, which reads the block's values as they are now.
    void attach(const qim2::IPrintDaten* daten) {
        service = new DataSetServiceDORVDataImpl(daten);
        state.addService(DataSetServiceDORVDataImpl::NAME, service);
    }

    void removeService() { state.addService(DataSetServiceDORVDataImpl::NAME, nullptr); }

    /// The service finds these by their names, whatever the meta model knows.
    void addFields(const Texts& values) {
        for (const auto& [name, value] : values) {
            service->addDataField(itemField({.id = name, .value = value}));
        }
    }

    mirdakrules_25_0::test::FixedValidator validator;
    qim2::PrintDaten view{erkl.get(), 0, 1, &validator, &data.flags, &environment, &log};
    VariablesPtr global{new FormatStateVariables};
    FormatState state{global};
    ServicePtr service;
    SimplyTypedMap parameter;
    SimplyTypedMap ausgabe;
};

struct PrintFixture : testing::Test, PrintHarness {};

}  // namespace dorv::print2::test
