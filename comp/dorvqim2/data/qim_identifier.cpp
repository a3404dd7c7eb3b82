#include "comp/dorvqim2/data/qim_identifier.h"

#include <stdexcept>
#include <tuple>
#include <utility>

#include "rules/meta/meta_datenart_vz_app.h"

namespace dorv::qim2 {

using mirdakrules_25_0::IIdentifier;

namespace {

auto sortierschluessel(const IIdentifier& id) {
    return std::tuple<const std::string&, int, const std::vector<int>&, const std::string&>(
        id.getName(), id.getInstanznummer(), id.getIndizes(), id.getKontext());
}

std::string fragePfadName(const std::string& feldName, const mirdakrules_25_0::IMetaDatenartVZApp& meta) {
    using namespace mirdakrules_25_0;
    const auto* feld = boost::any_cast<const IMetaFeld*>(meta.getWertParams(KEY_MetaFeld, {feldName}));
    if (feld == nullptr) {
        throw std::runtime_error("Meta-Informationen zum Feld \"" + feldName + "\" koennen nicht geladen werden");
    }
    return boost::any_cast<std::string>(feld->getWert(KEY_PfadName));
}

}  // namespace

QIMIdentifier::QIMIdentifier(std::string name, std::vector<int> indizes, int instanznummer, std::string kontext)
    : name_(std::move(name)),
      indizes_(std::move(indizes)),
      instanznummer_(instanznummer),
      kontext_(std::move(kontext)) {
    pruefeAnzahlIndizes(indizes_);
}

QIMIdentifier::QIMIdentifier(const IIdentifier& id)
    : QIMIdentifier(id.getName(), id.getIndizes(), id.getInstanznummer(), id.getKontext()) {}

QIMIdentifier::QIMIdentifier(const IIdentifier* id) {
    if (id != nullptr) {
        *this = *id;
    }
}

QIMIdentifier& QIMIdentifier::operator=(const IIdentifier& id) {
    *this = QIMIdentifier(id);
    return *this;
}

std::unique_ptr<IIdentifier> QIMIdentifier::clone() const {
    return std::make_unique<QIMIdentifier>(*this);
}

bool QIMIdentifier::operator==(const IIdentifier& anderer) const {
    return sortierschluessel(*this) == sortierschluessel(anderer);
}

bool QIMIdentifier::operator<(const IIdentifier& anderer) const {
    return sortierschluessel(*this) < sortierschluessel(anderer);
}

void pruefeAnzahlIndizes(const std::vector<int>& indizes) {
    if (indizes.size() < 2) {
        throw std::invalid_argument("Es sind immer mindestens zwei Indizes anzugeben");
    }
}

std::string_view getFeldnameOhnePfad(std::string_view name) {
    return name.starts_with('/') ? name.substr(name.rfind('/') + 1) : name;
}

std::string getFeldnameOhnePfad(const IIdentifier& id) {
    return std::string(getFeldnameOhnePfad(id.getName()));
}

std::string getVordruckname(const IIdentifier& id) {
    const auto ende = id.getName().find('/', 1);
    return ende == std::string::npos || !id.getName().starts_with('/') ? std::string()
                                                                       : id.getName().substr(1, ende - 1);
}

std::string getIndizierterPfad(const IIdentifier& id) {
    const std::string& name = id.getName();
    const std::vector<int>& indizes = id.getIndizes();
    std::string pfad;
    std::size_t ebene = 0;
    for (auto anfang = name.starts_with('/') ? 0 : std::string::npos; anfang != std::string::npos; ++ebene) {
        const auto ende = name.find('/', anfang + 1);
        pfad.append(name, anfang, ende - anfang).append("[");
        if (ende == std::string::npos) {
            pfad += std::to_string(indizes.back());
        } else {
            pfad += ebene + 1 < indizes.size() ? std::to_string(indizes[ebene]) : "*";
        }
        pfad += ']';
        anfang = ende;
    }
    return pfad;
}

std::string getUntersachbereich(const IIdentifier& id) {
    return getUntersachbereich(id.getInstanznummer());
}

std::string getUntersachbereich(int usb) {
    return usb == OHNE_UNTERSACHBEREICH ? "" : std::to_string(usb == USB_MINUS_ZWEI ? -2 : usb);
}

std::string getKurzname(const IIdentifier& id) {
    return getKurzname(id, getFeldnameOhnePfad(id.getName()));
}

std::string getKurzname(const IIdentifier& id, std::string_view feldnummer) {
    const std::string usb = getUntersachbereich(id);
    return std::string(feldnummer) + '/' + std::to_string(id.getIndizes().front()) + '.' +
           std::to_string(id.getIndizes().back()) + (usb.empty() ? "" : '@' + usb);
}

std::string getPfadName(const std::string& feldName, const mirdakrules_25_0::IMetaDatenartVZApp* meta) {
    try {
        return fragePfadName(feldName, *meta);
    } catch (const boost::bad_any_cast& fehler) {
        throw std::runtime_error("Meta-Informationen zum Feld \"" + feldName +
                                 "\" liegen nicht im richtigen Format vor: " + fehler.what());
    } catch (const std::runtime_error& fehler) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld \"" + feldName +
                                 "\" vor: " + fehler.what());
    }
}

}  // namespace dorv::qim2
