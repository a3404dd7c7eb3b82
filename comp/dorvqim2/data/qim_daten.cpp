/*
 * Gives the rules engine and the host their views of one payload block, whose values lie in a
 * FeldWerte without identifier objects. Both iterators are a QIMDatenIterator, which refills one
 * identifier of its own from the current name and Stelle at each position. Single lookups, the log
 * and the comparison go to the same store.
 */
#include "comp/dorvqim2/data/qim_daten.h"

#include <algorithm>

#include "comp/dorvqim2/services/logging.h"
#include "util/convert.h"
#include "util/strings.h"

namespace dorv::qim2 {

using mirdakrules_25_0::IIdentifier;

namespace {

std::string listeIndizes(const std::vector<int>& indizes) {
    std::string text;
    for (const int index : indizes) {
        text += (text.empty() ? "" : ", ") + std::to_string(index);
    }
    return text;
}

}  // namespace

const QIMIdentifier& QIMDatenIterator::fuelleIdentifier() const {
    // Comparing addresses spares a string comparison and a copy for each further value of the same
    // name.
    if (name_ != &position_.name()) {
        name_ = &position_.name();
        identifier_.name_ = *name_;
    }
    const Stelle& stelle = position_.stelle();
    std::vector<int>& indizes = identifier_.indizes_;
    if (zusatz_ != stelle.zusatz) {
        zusatz_ = stelle.zusatz;
        const Zusatz& zusatz = stelle.getZusatz();
        // Drops the surplus of the previous identifier: after {3, 7, 2}, a remainder {5} gives {3,
        // 7, 5}, and the first two are overwritten below.
        indizes.resize(2);
        indizes.insert(indizes.end(), zusatz.weitereIndizes.begin(), zusatz.weitereIndizes.end());
        identifier_.kontext_ = zusatz.kontext;
    }
    indizes[0] = stelle.lfdNr;
    indizes[1] = stelle.index;
    identifier_.instanznummer_ = stelle.usb;
    return identifier_;
}

std::string QIMDaten::getFeldname(const IIdentifier& id) {
    return feldnamePraefix_ + getIndizierterPfad(id);
}

std::unique_ptr<mirdakrules_25_0::IDatenIterator> QIMDaten::getIterator() {
    return std::make_unique<QIMDatenIterator>(werte_.anfang());
}

std::string QIMDaten::findeWert(const IIdentifier& id) const {
    return std::string(werte_.finde(id).value_or(""));
}

std::optional<int> QIMDaten::getFinanzamtsnummer() const {
    const std::string_view empfaenger = util::trimView(header_.empfaenger);
    // Checked before the conversion, so toInt sees exactly four digits; "980" and "980a" give
    // none.
    if (empfaenger.size() != FINANZAMTSNUMMER_LAENGE || !std::ranges::all_of(empfaenger, util::isAsciiDigit)) {
        return std::nullopt;
    }
    return util::toInt(empfaenger);
}

std::unique_ptr<IPrintDatenIterator> QIMDaten::getPrintIterator() const {
    return std::make_unique<QIMDatenIterator>(werte_.anfang());
}

void QIMDaten::log(IPluginLogger* logger) const {
    logInfo(logger, "QIMDaten  Nutzdaten mit ", werte_.size(), " Feldern.");
    // The walk builds an index list for each value, which is skipped unless debug output is on.
    if (!isLogged(logger, LEVEL_DEBUG)) {
        return;
    }
    for (QIMDatenIterator it(werte_.anfang()); it.hasNext(); it.next()) {
        const QIMIdentifier& id = it.getIdentifier();
        logDebug(logger, "QIMDaten  ", id.getName(), " (", listeIndizes(id.getIndizes()),
                 "), Usb: ", id.getInstanznummer(), ", Index Lieferung: ", id.getKontext());
    }
}

bool QIMDaten::operator==(const QIMDaten& andere) const {
    // `bleibendeIdentifier_` stays out, since it depends on what was asked for and not on the
    // content.
    return feldnamePraefix_ == andere.feldnamePraefix_ && header_ == andere.header_ && werte_ == andere.werte_;
}

bool enthaeltVordruck(mirdakrules_25_0::IDaten& daten, const std::string& name) {
    for (const auto it = daten.getIterator(); it->hasNext(); it->next()) {
        if (getVordruckname(it->getIdentifier()) == name) {
            return true;
        }
    }
    return false;
}

}  // namespace dorv::qim2
