#pragma once

// A validation run over the small test data type, with rules that the test supplies.

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "rules/api/daten_impl.h"
#include "rules/run/check_command.h"
#include "rules/runtime/bedingungs_operator_helper.h"
#include "tests/support/recording_logger.h"
#include "tests/support/recording_sink.h"
#include "tests/support/test_datenart.h"

namespace mirdakrules_25_0::test {

/// Has a right check digit, but only test cases may use it.
inline constexpr char TEST_ID_NUMBER[] = "02476291358";

struct RunHarness : IValidatorIntern {
    void runRules(BedingungsOperatorHelper* laufzeit, const ValidierungsModus*) override {
        state = laufzeit->getZustand();
        rules(*laufzeit);
    }

    void partialCheck(BedingungsOperatorHelper* laufzeit, const ValidierungsModus* runModus,
                      const std::map<std::string, IdentifierImpl>& muster) override {
        for (const auto& entry : muster) {
            patterns.push_back(reference(entry.second));
        }
        runRules(laufzeit, runModus);
    }

    /// Stores the value under the field's path, as the declaration reader does.
    void set(std::string_view field, std::string value, const Indizes& indices = {1, 1}, int usb = -2) {
        const MetaFeld* feld = datenart.meta().findeFeld(field);
        daten.setWert(IdentifierImpl(feld != nullptr ? feld->getPfadName() : field, indices, usb), std::move(value));
    }

    void checkAll() {
        command.emplace(this, &modus, &datenart.meta(), &logger);
        command->checkAll(&daten, leereApplikationsBedingungen(), &sink);
    }

    void check(const std::vector<IdentifierImpl>& fields) {
        IdentifierMenge felder;
        for (const IdentifierImpl& field : fields) {
            felder.insert(&field);
        }
        command.emplace(this, &modus, &datenart.meta(), &logger);
        command->check(&daten, felder, leereApplikationsBedingungen(), &sink);
    }

    TestDatenart datenart;
    DatenImpl daten;
    ValidierungsModus modus;
    RecordingSink sink;
    RecordingLogger logger{"info"};
    std::function<void(BedingungsOperatorHelper&)> rules = [](BedingungsOperatorHelper&) {};

    std::optional<CheckCommand> command;
    /// What the rules saw; null if they did not run.
    const ValidierungsZustand* state = nullptr;
    std::vector<std::string> patterns;
};

struct RunFixture : testing::Test, RunHarness {};

}  // namespace mirdakrules_25_0::test
