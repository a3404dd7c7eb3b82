/*
 * Checks the list of payload blocks as a whole, before any question about a single block. Both
 * steps hand their test to a common helper, which fetches the list and rejects a missing or an
 * empty one with a code of its own. The tests can therefore rely on at least one block. They
 * report through the return code and the log, and leave the result untouched.
 */
#include "comp/dorvqim2/checks/nutzdaten_checks.h"

#include <set>

#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/steps/bridges.h"

namespace dorv::qim2 {
namespace {

/// What `check` answers for the run's list, or the code for a payload that is no list or an empty one.
template <class Check>
int checkBlocks(IProcessingData& data, IPluginLogger* logger, Check check) {
    QIMNutzdatenListe* liste = getNutzdatenListe(data, logger);
    if (liste == nullptr) {
        return code::INCONSISTENT_STATE;
    }
    if (liste->size() == 0) {
        logError(logger, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return code::INTERNAL_ERROR;
    }
    return check(*liste);
}

}  // namespace

int NoSammeldatenAllowed::process(IProcessingData& data, const ProcessingContext&, ProcessingResult&) {
    return checkBlocks(data, logger(), [this](QIMNutzdatenListe& liste) {
        // An empty list has been rejected by checkBlocks, so only the upper bound is left to test.
        if (liste.size() > 1) {
            logError(logger(),
                     "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
            return code::SEVERAL_BLOCKS;
        }
        return code::OK;
    });
}

int CheckNutzdatenTickets::process(IProcessingData& data, const ProcessingContext&, ProcessingResult&) {
    return checkBlocks(data, logger(), [this](QIMNutzdatenListe& liste) {
        logDebug(logger(), "NutzdatenTickets-Checks");
        std::set<std::string> tickets;
        for (unsigned i = 0; i < liste.size(); ++i) {
            const std::string& ticket = liste.get(i)->getNutzdatenTicket();
            // insert() tells in its second member whether the ticket was new. Tickets are compared
            // as they stand, without trimming, and the search ends at the first repetition: for A,
            // B, A it stops at the third block.
            if (!tickets.insert(ticket).second) {
                logError(logger(), "Nutzdatenticket ", ticket, " kommt mehrfach vor");
                return code::DUPLICATE_TICKET;
            }
        }
        return code::OK;
    });
}

}  // namespace dorv::qim2
