/*
 * Keeps field values in a map ordered by identifier, which serves both single lookups and the walk
 * over all values. Identifiers of any implementation are first turned into the map's own key type,
 * so writing and reading agree on what counts as the same field.
 */
#include "rules/api/daten_impl.h"

#include <utility>

namespace mirdakrules_25_0 {
namespace {

class DatenIteratorImpl : public IDatenIterator {
public:
    using Werte = std::map<IdentifierImpl, std::string>;

    // Both ends are fixed here, and nothing is copied, so the map has to outlive the iterator.
    explicit DatenIteratorImpl(const Werte& werte) : position_(werte.begin()), ende_(werte.end()) {}

    bool hasNext() override { return position_ != ende_; }
    void next() override { ++position_; }
    const IIdentifier& getIdentifier() override { return position_->first; }
    std::string_view getWert() override { return position_->second; }

private:
    Werte::const_iterator position_;
    Werte::const_iterator ende_;
};

}  // namespace

std::string DatenImpl::getWert(const IIdentifier& id) {
    const auto eintrag = werte_.find(IdentifierImpl(id));
    return eintrag == werte_.end() ? std::string() : eintrag->second;
}

std::string DatenImpl::getFeldname(const IIdentifier& id) {
    const std::vector<int>& indizes = id.getIndizes();
    // An identifier without indices is malformed, and the message that says so needs a name for it.
    const int lfdNr = indizes.empty() ? 1 : indizes.front();
    // A single index means row 1, and of several the last one is the row: {2} gives "2.1", {2, 5}
    // gives "2.5".
    const int zeile = indizes.size() < 2 ? 1 : indizes.back();
    std::string name = id.getName() + "/" + std::to_string(lfdNr) + "." + std::to_string(zeile);
    if (id.getInstanznummer() != OHNE_UNTERSACHBEREICH) {
        name += "@" + std::to_string(id.getInstanznummer());
    }
    return name;
}

std::unique_ptr<IDatenIterator> DatenImpl::getIterator() {
    return std::make_unique<DatenIteratorImpl>(werte_);
}

void DatenImpl::setWert(const IIdentifier& id, std::string wert) {
    werte_.try_emplace(IdentifierImpl(id), std::move(wert));
}

}  // namespace mirdakrules_25_0
