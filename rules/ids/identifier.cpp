#include "rules/ids/identifier.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace mirdakrules_25_0 {
namespace {

/// In a pattern: any sub-area or position.
constexpr int BELIEBIG = 0;

bool passtIndex(int muster, int index) {
    return muster == BELIEBIG || muster == index;
}

/// Looks up every pattern that matches `id` and differs from it only from `position` on.
bool enthaeltVariante(const std::set<IdentifierImpl>& muster, IdentifierImpl& id, Indizes indizes,
                      std::size_t position) {
    if (position == indizes.size()) {
        id.setVolleIndizes(indizes);
        return muster.contains(id);
    }
    if (enthaeltVariante(muster, id, indizes, position + 1)) {
        return true;
    }
    indizes[position] = BELIEBIG;
    return enthaeltVariante(muster, id, indizes, position + 1);
}

}  // namespace

const std::string& standardKontext() {
    static const std::string kontext = "DEFAULT";
    return kontext;
}

IdentifierImpl::IdentifierImpl(std::string_view name, const Indizes& indizes, int instanznummer)
    : name_(name), indizes_(indizes.alsVektor()), instanznummer_(instanznummer) {}

IdentifierImpl::IdentifierImpl(std::string_view name, int lfdNr, int zeile, int instanznummer)
    : name_(name), indizes_{lfdNr, zeile}, instanznummer_(instanznummer) {}

IdentifierImpl::IdentifierImpl(std::string_view name, const Indizes& volleIndizes, bool ohneIndizes) : name_(name) {
    if (!ohneIndizes) {
        setVolleIndizes(volleIndizes);
    }
}

IdentifierImpl::IdentifierImpl(const IIdentifier& other)
    : name_(other.getName()), indizes_(other.getIndizes()), instanznummer_(other.getInstanznummer()) {}

std::unique_ptr<IIdentifier> IdentifierImpl::clone() const {
    return std::make_unique<IdentifierImpl>(*this);
}

void IdentifierImpl::setVolleIndizes(const Indizes& volleIndizes) {
    if (volleIndizes.empty()) {
        instanznummer_ = OHNE_UNTERSACHBEREICH;
        indizes_.clear();
    } else {
        instanznummer_ = volleIndizes.front();
        indizes_.assign(volleIndizes.begin() + 1, volleIndizes.end());
    }
}

bool IdentifierImpl::passtZu(const IIdentifier& other) const {
    const std::vector<int>& indizes = other.getIndizes();
    return passtIndex(instanznummer_, other.getInstanznummer()) &&
           std::equal(indizes_.begin(), indizes_.end(), indizes.begin(), indizes.end(), passtIndex) &&
           name_ == other.getName();
}

bool IdentifierImpl::operator==(const IdentifierImpl& other) const {
    return instanznummer_ == other.instanznummer_ && indizes_ == other.indizes_ && name_ == other.name_;
}

bool IdentifierImpl::operator<(const IdentifierImpl& other) const {
    return std::tie(name_, instanznummer_, indizes_) < std::tie(other.name_, other.instanznummer_, other.indizes_);
}

Indizes getVolleIndizes(const IIdentifier& id) {
    Indizes indizes{id.getInstanznummer()};
    for (const int index : id.getIndizes()) {
        indizes.push_back(index);
    }
    return indizes;
}

int getLetzterIndex(const IIdentifier& id) {
    if (id.getIndizes().empty()) {
        throw std::out_of_range("Identifier ohne Indizes: " + id.getName());
    }
    return id.getIndizes().back();
}

bool passtZuMenge(const MusterJeFeld& menge, const IIdentifier& id) {
    const auto eintrag = menge.find(id.getName());
    if (eintrag == menge.end()) {
        return false;
    }
    const std::set<IdentifierImpl>& muster = eintrag->second;

    // Only 2^n patterns can match n positions. In a large set, looking for those beats trying all that it holds.
    const std::size_t positionen = id.getIndizes().size() + 1;
    if (std::cmp_less(positionen, std::bit_width(muster.size()))) {
        IdentifierImpl variante(id);
        return enthaeltVariante(muster, variante, getVolleIndizes(id), 0);
    }
    return std::any_of(muster.begin(), muster.end(), [&id](const IdentifierImpl& m) { return m.passtZu(id); });
}

bool istInMenge(const IIdentifier& id, const MusterJeFeld* menge) {
    return menge == nullptr || passtZuMenge(*menge, id);
}

}  // namespace mirdakrules_25_0
