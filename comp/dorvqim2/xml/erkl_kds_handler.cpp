/*
 * Collects a field's texts from attributes, with the usb number taken from an element around the
 * field. A "Usb" start tag sets that number for the fields inside it, and a "Feld" start tag sets
 * the rest. endFelder drops each number when the element that gave it ends, so a field outside
 * "Usb" has none.
 */
#include "comp/dorvqim2/xml/erkl_kds_handler.h"

#include "util/latin9.h"

namespace dorv::qim2 {

using xercesc::Attributes;

bool ErklKdsHandler::startFelder(const Attributes& attribute) {
    if (checkElement(Element::USB, BELIEBIG_OFT) == Lage::BEGINNT) {
        readUsbAttribute(attribute);
    } else if (const Lage lage = checkElement(Element::FELD, BELIEBIG_OFT); lage == Lage::BEGINNT) {
        readFeldAttribute(attribute);
    } else {
        warneVorElement(lage == Lage::INNERHALB ? " in Feld" : "");
    }
    // True even after the warning, as the element has been dealt with here.
    return true;
}

void ErklKdsHandler::endFelder(Element element) {
    if (element == Element::FELD) {
        getFeld().lfdNr.clear();
    } else if (element == Element::USB) {
        getFeld().usb.clear();
    }
}

void ErklKdsHandler::setVorsatzWert(const std::string& text) {
    if (getName() == "TeleNummer") {
        warnung("Element TeleNummer wird von DORV gebildet und darf nicht übergeben werden. Wert "_l9, text,
                " wird nicht verwendet.");
    } else {
        ErklHandler::setVorsatzWert(text);
    }
}

void ErklKdsHandler::readUsbAttribute(const Attributes& attribute) {
    if (auto nr = readEinzigesAttribut(attribute, "nr", getName())) {
        // text() also forgets the number read for an earlier "Usb", which lese would otherwise
        // return again.
        getFeld().usb.text() = std::move(*nr);
    }
}

void ErklKdsHandler::readFeldAttribute(const Attributes& attribute) {
    FeldTexte& feld = getFeld();
    // Counts the leading entries of bekannte, so an optional attribute must stand behind them.
    constexpr std::size_t ANZAHL_PFLICHT = 4;
    Attribut bekannte[] = {{"index", &feld.index},
                           {"lfdNr", &feld.lfdNr.text()},
                           {"nr", &feld.nr},
                           {"wert", &feld.wert},
                           {"alias", &feld.alias}};
    readAttribute(attribute, bekannte,
                  [this](const std::string& name) { warnung("Unbekanntes Feldattribut ", name, "  wird ignoriert"); });
    verlangeFeldAttribute({bekannte, ANZAHL_PFLICHT});
    // This matters for alias, which may be missing but not given twice.
    verlangeHoechstensEinmal(bekannte);
}

}  // namespace dorv::qim2
