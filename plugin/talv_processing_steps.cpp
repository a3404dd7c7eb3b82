#include "plugin/talv_processing_steps.h"

#include <boost/make_shared.hpp>

#include "comp/dorvqim2/checks/block_checks.h"
#include "comp/dorvqim2/checks/check_vorsatz.h"
#include "comp/dorvqim2/checks/nutzdaten_checks.h"
#include "comp/dorvqim2/steps/anreicherungen.h"
#include "comp/dorvqim2/steps/applikationsbedingungen.h"
#include "comp/dorvqim2/steps/bridges.h"
#include "comp/dorvqim2/steps/qim_validator.h"
#include "plugin/talv_ordnungsmerkmal.h"
#include "util/latin9.h"

namespace dorv::talv {
namespace {

using namespace qim2;
using mirdakrules_25_0::IMetaDatenartVZApp;
using mirdakrules_25_0::IMRValidator;
using BlockStep = boost::shared_ptr<INutzdatenProcessingStep>;

constexpr char UNTERSCHRIFT[] = "6000021";
constexpr char STEUERNUMMER[] = "6000026";
constexpr char DRUCKSTEUERNUMMER[] = "6000027";

QIMIdentifier feld(const char* nummer, const IMetaDatenartVZApp* meta) {
    return QIMIdentifier(getPfadName(nummer, meta));
}

BlockStep specialChecks(IPluginLogger* logger) {
    const auto steps = boost::make_shared<ErklProcessingSteps>(logger, "Spezielle Vorsatz-Checks für die TALV"_l9);
    steps->add(CheckErklEmpfaenger::create(logger));
    return ErklProcessingStepAdapter::create(logger, steps);
}

BlockStep validation(IPluginLogger* logger, IMRValidator* validator) {
    const auto step = QimValidator::create(logger, validator);
    step->addApplikationsbedingung("SteuerfallIstNeuaufnahme", CheckIstNeuaufnahme::create(logger));
    step->addApplikationsbedingung("Bescheid_gewuenscht", CheckBescheid::create(logger));
    return step;
}

BlockStep enrichment(IPluginLogger* logger, const IMetaDatenartVZApp* meta) {
    const auto steps = boost::make_shared<ErklProcessingSteps>(logger, "Anreicherungen für die TALV"_l9);
    steps->add(AnreichernTeleNummer::create(logger));
    steps->add(AnreichernDrucksteuernummer::create(logger, feld(STEUERNUMMER, meta), feld(DRUCKSTEUERNUMMER, meta)));
    steps->add(AnreichernOrdnungsbegriff::create(logger, boost::make_shared<TALVOrdnungsmerkmal>(logger, meta)));
    steps->add(AnreichernESt1A::create(logger, meta));
    return ErklProcessingStepAdapter::create(logger, steps);
}

boost::shared_ptr<NutzdatenProcessingSteps> blockSteps(IPluginLogger* logger, IMRValidator* validator) {
    const IMetaDatenartVZApp* meta = validator->getMeta();
    auto steps = boost::make_shared<NutzdatenProcessingSteps>(logger);
    steps->add(CheckAuthentification::create(logger, feld(UNTERSCHRIFT, meta)));
    steps->add(CheckVorsatz::create(logger, meta));
    steps->add(CheckNotParsableUntersachbereiche::create(logger));
    steps->add(specialChecks(logger));
    steps->add(CheckEingefuegtKennzeichen::create(logger, meta));
    steps->add(validation(logger, validator));
    steps->add(enrichment(logger, meta));
    return steps;
}

}  // namespace

TALVProcessingSteps::TALVProcessingSteps(IPluginLogger* logger, IMRValidator* validator)
    : Composite(logger, "TALV-Verarbeitung") {
    add(NoSammeldatenAllowed::create(logger));
    add(CheckNutzdatenTickets::create(logger));
    add(LoopNutzdaten::create(logger, blockSteps(logger, validator)));
    add(AnreichernEmpfaenger::create(logger));
}

}  // namespace dorv::talv
