/*
 * Assembles the checks of the record header once, in the constructor, and runs them as one step
 * for each block it is given. Each check gets a getter for the text it looks at, the name to
 * report it under, and what a failure leads to. The block arrives as the general type and is
 * narrowed to a declaration before the nested checks see it.
 */
#include "comp/dorvqim2/checks/check_vorsatz.h"

#include <utility>

#include "comp/dorvqim2/checks/check_rueckuebermittlung.h"
#include "comp/dorvqim2/checks/text_checks.h"
#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "util/strings.h"

namespace dorv::qim2 {

CheckVorsatz::CheckVorsatz(IPluginLogger* logger, const mirdakrules_25_0::IMetaDatenartVZApp* meta)
    : ConcreteStep(logger), checks_(logger, "Allgemeiner Vorsatz-Check") {
    // Only the digits of the period's value are kept. This also keeps the separators "," ":" and
    // ";" out of the text, so CheckErklContent below takes it as a single permitted value. The
    // any_cast throws if the value is no std::string.
    const std::string jahr = util::extractDigits(boost::any_cast<std::string>(meta->getWert(mirdakrules_25_0::KEY_VZ)));
    const TextGetter version = &QIMErklDaten::getVersion;
    const TextGetter zeitraum = &QIMErklDaten::getZeitraum;
    const TextGetter copyright = &QIMErklDaten::getCopyright;
    const TextGetter adresse = &QIMErklDaten::getAdresseRueckuebermittlung;
    constexpr bool WITHOUT_LINE_BREAKS = false;

    checks_.add(CheckNotEmpty::create(logger, "VersionsnummerDatensatz", version, 10421));
    checks_.add(CheckErklContent::create(logger, "VersionsnummerDatensatz", version, "2", Sanction::message(10432)));
    // A wrong period returns its own code and enters no error, while a wrong version enters
    // message 10432.
    checks_.add(CheckErklContent::create(logger, "Zeitraum", zeitraum, jahr, Sanction::abort(code::WRONG_PERIOD)));
    // The host does know this message under a one-digit number.
    checks_.add(CheckNotEmpty::create(logger, "Copyright", copyright, 6));
    // The untrimmed length counts: 50 characters pass, 51 lead to message 10411, even if the last
    // one is a blank.
    checks_.add(CheckSize::create(logger, "Copyright", copyright, Relation::KleinerGleich, 50, 10411));
    checks_.add(CheckSteuerungszeichen::create(logger, copyright, "Copyright", WITHOUT_LINE_BREAKS));
    checks_.add(CheckRueckuebermittlung::create(logger));
    checks_.add(CheckSteuerungszeichen::create(logger, adresse, "AdresseRueckuebermittlung", WITHOUT_LINE_BREAKS));

    // The other texts that the payload carries, and that no check holds to a character set. The formal pass checks
    // the values of the fields, those of the record header among them.
    const std::pair<const char*, TextGetter> nutzdatenTexte[] = {
        {"NutzdatenHeaderVersion", &QIMDaten::getNutzdatenHeaderVersion},
        {"NutzdatenTicket", &QIMDaten::getNutzdatenTicket},
        {"EmpfaengerId", &QIMDaten::getEmpfaengerId},
        {"Empfaenger", &QIMDaten::getEmpfaenger},
        {"ProduktName", &QIMDaten::getProduktName},
        {"ProduktVersion", &QIMDaten::getProduktVersion},
        {"DatenLieferant", &QIMDaten::getDatenLieferant},
        {"SchluesselRueckuebermittlung", &QIMErklDaten::getSchluesselRueckuebermittlung},
    };
    // The name given here also becomes the field identifier of the finding, so changing it changes
    // the result. Getters of QIMDaten fit because QIMErklDaten derives from it.
    for (const auto& [name, getter] : nutzdatenTexte) {
        checks_.add(CheckXmlZeichen::create(logger, name, getter));
    }
}

// No nested check runs for a block that is not a declaration.
int CheckVorsatz::process(IFlagSource& data, QIMDaten& block, const ProcessingContext& ctx, ProcessingResult& result) {
    auto* erkl = dynamic_cast<QIMErklDaten*>(&block);
    return erkl != nullptr ? checks_.process(data, *erkl, ctx, result) : code::INTERNAL_ERROR;
}

// The nested checks are counted along with this step itself. Without the first term, a search for
// the type of a nested check would not find it here.
int CheckVorsatz::countStepsOfType(const std::string& typeName) const {
    return checks_.countStepsOfType(typeName) + ConcreteStep::countStepsOfType(typeName);
}

}  // namespace dorv::qim2
