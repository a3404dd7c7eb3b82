#include "comp/dorvqim2/print/print_daten.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "comp/dorvqim2/services/logging.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "util/latin9.h"

namespace dorv::qim2 {

using namespace mirdakrules_25_0;

namespace {

/// The type's zero without a field. An absent property throws boost::bad_any_cast.
template <class Typ>
Typ lies(const IMetaFeld* feld, std::string_view schluessel) {
    return feld ? boost::any_cast<Typ>(feld->getWert(schluessel)) : Typ();
}

template <class Typ>
Typ liesOptional(const IMetaFeld* feld, std::string_view schluessel, Typ ersatz) {
    if (!feld) {
        return Typ();
    }
    const boost::any wert = feld->getWert(schluessel);
    return wert.empty() ? std::move(ersatz) : boost::any_cast<Typ>(wert);
}

}  // namespace

PrintDaten::PrintDaten(QIMDaten* block, unsigned index, unsigned count, IMRValidator* validator,
                       IFlagSource* flagSource, IProcessingEnvironment* druckKontext, IPluginLogger* logger)
    : block_(block),
      index_(index),
      count_(count),
      validator_(validator),
      flagSource_(flagSource),
      druckKontext_(druckKontext),
      logger_(logger) {}

std::string PrintDaten::getWert(const IPrintIdentifier& id) const {
    const auto* eigener = dynamic_cast<const IIdentifier*>(&id);
    return eigener ? block_->getWert(*eigener) : "";
}

std::string PrintDaten::getFeldname(const IPrintIdentifier& id) const {
    const auto* eigener = dynamic_cast<const IIdentifier*>(&id);
    return eigener ? block_->getFeldname(*eigener) : "";
}

IPrintDatenIterator* PrintDaten::getIterator() const {
    return block_->getPrintIterator().release();
}

bool PrintDaten::getIterator(const std::string& feldName, std::shared_ptr<IPrintDatenIterator>& iterator) const {
    const QIMIdentifier id = getErsteStelle(feldName);
    if (!block_->hasWert(id)) {
        return false;
    }
    iterator = std::make_shared<QIMDatenIterator>(block_->getWerte().ab(id));
    return true;
}

bool PrintDaten::existiertFeld(const std::string& feldName) const {
    return block_->hasWert(getErsteStelle(feldName));
}

bool PrintDaten::getPfadName(const std::string& feldName, std::string& pfadName) const {
    if (!sindFeldnamenEindeutig()) {
        return false;
    }
    try {
        pfadName = qim2::getPfadName(feldName, validator_->getMeta());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string PrintDaten::getKennzahl(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = findeMetaFeld(id.getName());
    return feld ? feld->getKZ(id.getIndizes().front(), id.getIndizes().back()) : "";
}

std::string PrintDaten::getSachbereich(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = findeMetaFeld(id.getName());
    return feld ? feld->getSB(id.getIndizes().front(), id.getIndizes().back()) : "";
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier& id) const {
    return lies<std::string>(findeMetaFeld(id.getName()), KEY_Feldtyp);
}

std::string PrintDaten::istSonderdruck(const IPrintIdentifier& id) const {
    return lies<std::string>(findeMetaFeld(id.getName()), KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const IPrintIdentifier& id) const {
    return liesOptional<std::string>(findeMetaFeld(id.getName()), KEY_Format, "");
}

int PrintDaten::getNachkommastellen(const IPrintIdentifier& id) const {
    return liesOptional<int>(findeMetaFeld(id.getName()), KEY_Nachkommastellen, -1);
}

bool PrintDaten::istErsteSeiteFeld(const IPrintIdentifier& id) const {
    return lies<bool>(findeMetaFeld(id.getName()), KEY_ErsteSeiteFeld);
}

std::string PrintDaten::getOberflaechenwert(const std::string& feldName, const std::string& wert) const {
    const IMetaFeld* feld = findeMetaFeld(feldName);
    if (!feld) {
        return wert;
    }
    const boost::any werteListe = feld->getWert(KEY_EnumerationWerte);
    const boost::any texteListe = feld->getWert(KEY_EnumerationOberflaechenwerte);
    if (werteListe.empty() || texteListe.empty()) {
        logError(logger_, "Oberflaechenwerte konnte nicht bestimmt werden, Feldname: ", feldName);
        return "";
    }
    const auto& werte = boost::any_cast<const std::vector<std::string>&>(werteListe);
    const auto& texte = boost::any_cast<const std::vector<std::string>&>(texteListe);
    if (werte.size() != texte.size()) {
        logWarning(logger_, "Oberflaechenwerte sind inkonsistent für Feld "_l9, feldName);
        return wert;
    }
    const auto treffer = std::ranges::find(werte, wert);
    return treffer == werte.end() ? wert : texte[treffer - werte.begin()];
}

bool PrintDaten::sindFeldnamenEindeutig() const {
    return boost::any_cast<bool>(validator_->getMeta()->getWert(KEY_Feldnamen_Eindeutig));
}

const IMetaFeld* PrintDaten::findeMetaFeld(const std::string& feldName) const {
    const IMetaFeld* feld = validator_->getMeta()->findeFeld(feldName);
    if (!feld) {
        logWarning(logger_, "Meta-Informationen zum Feld ", feldName, " nicht gefunden");
    }
    return feld;
}

/// Where names are not unique, a field has one index for each level of its path.
QIMIdentifier PrintDaten::getErsteStelle(const std::string& feldName) const {
    const std::size_t ebenen = sindFeldnamenEindeutig() ? 2 : std::ranges::count(feldName, '/');
    return QIMIdentifier(feldName, std::vector<int>(ebenen, 1));
}

}  // namespace dorv::qim2
