/*
 * Fetches each answer about tax offices from the host at the moment the engine asks. Where the
 * engine expects an object, a fuelle method resets a reused member, copies the host's values into
 * it, and the caller gets a pointer to that member. Plain yes-or-no questions and the recipient
 * are passed straight through.
 */
#include "comp/dorvqim2/taxoffice/defdaten_steuernummer_impl.h"

#include <memory>

namespace dorv::qim2 {

using namespace mirdakrules_25_0;
using namespace plugin2::iface;

// The reset comes first because the object is reused: without it, a state unknown to the host
// would show the layout of the state asked for before.
void FormatierungImpl::fuelle(int bundesland, IProcessingEnvironment& environment) {
    *this = {};
    // The unique_ptr takes over the host's object and deletes it when the if statement ends, so
    // the values have to be copied out. Null leaves the zeros and empty texts of the reset.
    if (const std::unique_ptr<ISteuernummerFormatierung> quelle{environment.getSteuernummerFormatierung(bundesland)}) {
        stellenMittelteil_ = quelle->getStellenMittelteil();
        stellenFinanzamtsteil_ = quelle->getStellenFinanzamtsteil();
        dritteZahl_ = quelle->getDritteZahl();
        stellenEndteil_ = quelle->getStellenEndteil();
        praefix_ = quelle->getPraefix();
        trenner1_ = quelle->getTrenner1();
        trenner2_ = quelle->getTrenner2();
        trenner3_ = quelle->getTrenner3();
    }
}

void PruefziffernverfahrenDefinitionImpl::fuelle(int bundesland, int finanzamt, int mittelteil,
                                                 IProcessingEnvironment& environment) {
    *this = {};
    // Owned and released like the layout above. On null the name and both lists stay empty.
    if (const std::unique_ptr<IPruefziffernverfahren> quelle{
            environment.getPruefziffernverfahren(bundesland, finanzamt, mittelteil)}) {
        name_ = quelle->getName();
        faktoren_ = quelle->getFaktoren();
        summanden_ = quelle->getSummanden();
    }
}

void FinanzamtAdresseImpl::fuelle(int finanzamt, IProcessingEnvironment& environment) {
    amt_ = {};
    // The return code is not looked at, so a failed call shows only as the empty texts set by the
    // reset.
    environment.getFinanzamtsdaten(std::to_string(finanzamt), &amt_, 0);
}

const IFormatierung* DefdatenSteuernummerImpl::getFormatierung(int bundeslandnummer) const {
    formatierung_.fuelle(bundeslandnummer, *environment_);
    // Not null even when the host has no layout: the engine then reads zeros and empty texts.
    return &formatierung_;
}

bool DefdatenSteuernummerImpl::istBundesfinanzamtsnummerGueltig(int bundesfinanzamtsnummer) const {
    return environment_->istBundesfinanzamtsnummerGueltig(bundesfinanzamtsnummer);
}

const IPruefziffernverfahrenDefinition* DefdatenSteuernummerImpl::getPruefziffernverfahren(int bundeslandnummer,
                                                                                           int bundesfinanzamtsnummer,
                                                                                           int mittelteil) const {
    verfahren_.fuelle(bundeslandnummer, bundesfinanzamtsnummer, mittelteil, *environment_);
    return &verfahren_;
}

const IFinanzamtAdresse* DefdatenSteuernummerImpl::getFinanzamtAdresse(int bundesfinanzamtsnummer) const {
    adresse_.fuelle(bundesfinanzamtsnummer, *environment_);
    return &adresse_;
}

std::string DefdatenSteuernummerImpl::getEmpfaenger(int bundeslandnummer) const {
    return environment_->getLandesEmpfaenger(bundeslandnummer);
}

const Ausschlussmuster& DefdatenSteuernummerImpl::getAusschlussmuster(int bundeslandnummer) const {
    // Kept in a member because the interface wants a reference, which must outlast this call.
    ausschlussmuster_ = environment_->getAusschlussmuster(bundeslandnummer);
    return ausschlussmuster_;
}

bool DefdatenSteuernummerImpl::istLaenderkuerzelGueltig(const std::string& laenderkuerzel) const {
    return environment_->istLaenderkuerzelGueltig(laenderkuerzel);
}

}  // namespace dorv::qim2
