// The phases of a large declaration's way through the plug-in, one by one.

#include <benchmark/benchmark.h>

#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/xml/erkl_steuer_writer.h"
#include "comp/dorvqim2/xml/erklaerungssteuer_reader.h"
#include "host/plugin2/standin/request.h"
#include "rules/api/ergebnis_facade.h"
#include "rules/api/logger.h"
#include "rules/run/formale_pruefung.h"
#include "rules/runtime/bedingungs_operator_helper.h"
#include "talv_2015/meta/meta.h"
#include "talv_2015/rules/rules_object.h"
#include "tests/support/declaration_xml.h"

namespace {

using namespace dorv::qim2;
using namespace dorv_77_2015;
using namespace mirdakrules_25_0;
using dorv::standin::ProcessingData;

// Built on the first call and then shared by the benchmarks, so they measure the same input: 500
// participants with 5 rows in every list.
const test::Declaration& largeDeclaration() {
    static const test::Declaration declaration = test::completeDeclaration(500, 5);
    return declaration;
}

// The parsed form of the declaration, shared like its source. The first call reads the flat XML;
// later calls find the payload present and skip the reading. readFlat reads into this same object
// again in its loop.
ProcessingData& largePayload() {
    static ProcessingData data(test::flatXml(largeDeclaration()));
    if (!data.getNutzdaten()) {
        ErklaerungssteuerReader().readKds(data, getMetaInstanz(), nullptr);
    }
    return data;
}

/// A validation run, taken apart so that its two phases can be timed alone.
class Run {
public:
    Run() {
        // The run works on the first block of the shared payload. The cast is to a reference, so a
        // payload of another type throws std::bad_cast instead of yielding null.
        zustand_.setDaten(dynamic_cast<QIMNutzdatenListe&>(*largePayload().getNutzdaten()).get(0));
        // The state is given the address of a member, so a Run has to stay where it was built.
        zustand_.setApplikationsBedingungen({{"Bescheid_gewuenscht", &never_}, {"SteuerfallIstNeuaufnahme", &never_}});
    }

    void checkFormats() { FormalePruefung(zustand_, ergebnis_, modus_, optionen_, logger_).pruefeFormal({}); }

    // The helper and the rules object are built anew on each call, so their construction counts
    // towards the measured time. The state and the result belong to the Run and carry over from
    // one call to the next.
    void checkRules() {
        BedingungsOperatorHelper laufzeit(&ergebnis_, &zustand_, &logger_, &modus_, meta_);
        R_dorv_77_2015(getMetaInstanz()).runRules(&laufzeit, &modus_);
    }

private:
    struct Never : IApplikationsBed {
        bool evaluate(IDaten*, const IIdentifier&, const IdentifierMenge&, const IdentifierMenge&, ILogger*) override {
            return false;
        }
    };

    // Members are initialised in the order of their declaration. meta_ has to stand before
    // optionen_ and zustand_, whose initialisers use it, and silent_ before logger_, which takes
    // its address.
    const IMetaDataValidierung* meta_ = getMetaInstanz()->getMetaDataValidierung();
    Never never_;
    ErgebnisFacade ergebnis_;
    LoggerImpl silent_;
    ValidationLogger logger_{&silent_};
    ValidierungsModus modus_;
    DarstellungsOptionen optionen_{meta_->getDezimalTrenner(), {}, meta_->getJahrFuerDatumsergaenzung()};
    ValidierungsZustand zustand_{meta_};
};

// Times the phase alone. The call before the loop makes sure that the shared payload is built and
// parsed outside the measured time. The item count is iterations times entries of the declaration:
// 10 iterations over 1000 entries would count as 10000 items.
template <class Phase>
void measure(benchmark::State& state, Phase phase) {
    largePayload();
    while (state.KeepRunning()) {
        phase();
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(largeDeclaration()));
}

void readFlat(benchmark::State& state) {
    measure(state, [] { ErklaerungssteuerReader().readKds(largePayload(), getMetaInstanz(), nullptr); });
}

// The form layout is parsed into an object of its own, so the shared payload stays as the flat
// reader left it.
void readForms(benchmark::State& state) {
    ProcessingData data(test::formXml(largeDeclaration()));
    measure(state, [&] { ErklaerungssteuerReader().readNds(data, getMetaInstanz(), nullptr); });
}

// Each iteration sets up a new Run, so the formal pass starts without the results of the one
// before. The setup is part of the measured time.
void formalPass(benchmark::State& state) {
    measure(state, [] { Run().checkFormats(); });
}

// The formal pass runs once, before the loop, so that the rules are timed on a state that has been
// through it, as in a full validation.
void rules(benchmark::State& state) {
    Run run;
    run.checkFormats();
    measure(state, [&] { run.checkRules(); });
}

void writePayload(benchmark::State& state) {
    measure(state, [] { ErklSteuerWriter::writeNutzdaten(largePayload(), getMetaInstanz(), nullptr, {}); });
}

BENCHMARK(readFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(readForms)->Unit(benchmark::kMillisecond);
BENCHMARK(formalPass)->Unit(benchmark::kMillisecond);
BENCHMARK(rules)->Unit(benchmark::kMillisecond);
BENCHMARK(writePayload)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
