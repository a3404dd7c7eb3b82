/*
 * Keeps a set of keys in which every shorter, non-empty beginning of a key is present too, so a
 * missing key proves that no longer one starting with it was entered.
 */
#include "rules/ids/index_verzeichnis.h"

#include <boost/container_hash/hash.hpp>

namespace mirdakrules_25_0 {

Indizes IndexVerzeichnis::bildeSchluessel(const IIdentifier& id, unsigned laenge) {
    Indizes schluessel = getVolleIndizes(id);
    // An identifier with fewer positions than `laenge` gives its whole, shorter key.
    while (schluessel.size() > laenge) {
        schluessel.pop_back();
    }
    return schluessel;
}

void IndexVerzeichnis::fuegeEin(Indizes volleIndizes) {
    // Once a key is known, so are all shorter ones.
    while (!volleIndizes.empty() && schluessel_.insert(volleIndizes).second) {
        volleIndizes.pop_back();
    }
}

std::size_t IndexVerzeichnis::Hash::operator()(const Indizes& schluessel) const {
    return boost::hash_range(schluessel.begin(), schluessel.end());
}

}  // namespace mirdakrules_25_0
