/*
 * Adds to the payload block what a declaration carries beside its fields. The Vorsatz values are
 * ordinary fields under a fixed path, so they share the store of the base class, while private
 * keys, unknown paths and unreadable sub-areas have containers of their own that the field
 * iterators do not meet.
 */
#include "comp/dorvqim2/data/qim_erkl_daten.h"

#include "comp/dorvqim2/services/logging.h"

namespace dorv::qim2 {

using mirdakrules_25_0::IIdentifier;

namespace {

QIMIdentifier identifierVon(const VorsatzFeld& feld) {
    return QIMIdentifier(std::string(vorsatz::PFAD).append(feld.name));
}

}  // namespace

void QIMErklDaten::log(IPluginLogger* logger) const {
    logInfo(logger, "QIMErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    QIMDaten::log(logger);
}

std::string QIMErklDaten::getVorsatzWert(const VorsatzFeld& feld) const {
    return findeWert(identifierVon(feld));
}

void QIMErklDaten::setVorsatzWert(const VorsatzFeld& feld, const std::string& wert) {
    setWert(identifierVon(feld), wert);
}

bool QIMErklDaten::addVorsatzWert(const VorsatzFeld& feld, const std::string& wert) {
    return getWerte().add(identifierVon(feld), wert);
}

void QIMErklDaten::addPrivateKennnummer(const IIdentifier& id, std::string_view kennnummer) {
    if (!privateKennnummern_.add(id, kennnummer)) {
        // The first key stays, and the message names the field but not the key.
        throw PrivateKennnummerFehler("Unter " + id.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

std::string QIMErklDaten::getPrivateKennnummer(const IIdentifier& id) const {
    return std::string(privateKennnummern_.finde(id).value_or(""));
}

std::string QIMErklDaten::getFeldnummer(const IIdentifier& id) const {
    return unbekanntePfade_.contains(id.getName()) ? id.getName() : getFeldnameOhnePfad(id);
}

std::string_view QIMErklDaten::addNichtParsbarenUntersachbereich(const IIdentifier& id,
                                                                 std::string_view untersachbereich) {
    // Recognises the last kept text by address and length, not by content. Three fields given the
    // same returned text make three entries and one copy.
    const bool gehalten = !unlesbareTexte_.empty() && untersachbereich.data() == unlesbareTexte_.back().data() &&
                          untersachbereich.size() == unlesbareTexte_.back().size();
    // Adding at the end of a deque moves no element, so the earlier views stay valid.
    const std::string_view text = gehalten ? untersachbereich : unlesbareTexte_.emplace_back(untersachbereich);
    nichtParsbareUntersachbereiche_.emplace(QIMIdentifier(id), text);
    return text;
}

}  // namespace dorv::qim2
