/*
 * Collects a field's texts on the way down through three nested elements: the form gives lfdNr,
 * the field its index, nr and wert, and a "Kz" inside the field the usb number. Each start method
 * opens its own element or passes the tag one level deeper, and warns when it fits nowhere.
 * endFelder then resets what must not reach the next field or form.
 */
#include "comp/dorvqim2/xml/erkl_nds_handler.h"

#include "comp/dorvqim2/services/logging.h"

namespace dorv::qim2 {

using xercesc::Attributes;

bool ErklNdsHandler::startFelder(const Attributes& attribute) {
    const Lage lage = checkElement(Element::VORDRUCK, BELIEBIG_OFT);
    if (lage == Lage::BEGINNT) {
        readVordruckAttribute(attribute);
    } else if (lage == Lage::INNERHALB) {
        startInVordruck(attribute);
    }
    return lage != Lage::AUSSERHALB;
}

void ErklNdsHandler::startInVordruck(const Attributes& attribute) {
    const Lage lage = checkElement(Element::FELD, BELIEBIG_OFT);
    if (lage == Lage::BEGINNT) {
        readFeldAttribute(attribute);
    } else if (lage == Lage::INNERHALB) {
        startInFeld(attribute);
    } else {
        // A "Kz" directly in the form also ends here: it is looked for only inside a field, so its
        // usb is not read.
        warneVorElement(" in Vordruck");
    }
}

void ErklNdsHandler::startInFeld(const Attributes& attribute) {
    const Lage lage = checkElement(Element::KZ, 1);
    if (lage == Lage::BEGINNT) {
        readKennzahlAttribute(attribute);
    } else {
        warneVorElement(lage == Lage::INNERHALB ? " in Kennzahl" : " in Feld");
    }
}

void ErklNdsHandler::endFelder(Element element) {
    if (element == Element::FELD) {
        getFeld().usb.clear();
        // The limit of one "Kz" is per field. Without the reset, the count would run on and the
        // second field's "Kz" would exceed it.
        tracker(Element::KZ).anzahl = 0;
    } else if (element == Element::VORDRUCK) {
        getFeld().lfdNr.clear();
    }
}

bool ErklNdsHandler::istVorsatzElement(std::string_view name) const {
    // Counting as a value puts TeleNummer under the strict rule: given once, with no element
    // inside.
    return name == "TeleNummer" || ErklHandler::istVorsatzElement(name);
}

void ErklNdsHandler::setVorsatzWert(const std::string& text) {
    if (getName() == "TeleNummer") {
        getDaten().setTeleNummer(text);
    } else {
        ErklHandler::setVorsatzWert(text);
    }
}

void ErklNdsHandler::readVordruckAttribute(const Attributes& attribute) {
    // An entry without a target, like name, is accepted without a warning and its value dropped.
    Attribut bekannte[] = {{"lfdNr", &getFeld().lfdNr.text()}, {"name"}};
    readAttribute(attribute, bekannte, [this](const std::string& name) {
        logWarning(getLogger(), "Unbekanntes Attribut ", name, " in Vordruck wird ignoriert");
    });
    verlangeHoechstensEinmal(bekannte);
}

void ErklNdsHandler::readFeldAttribute(const Attributes& attribute) {
    FeldTexte& feld = getFeld();
    constexpr std::size_t ANZAHL_PFLICHT = 3;
    Attribut bekannte[] = {{"index", &feld.index}, {"nr", &feld.nr}, {"wert", &feld.wert}, {"format"}};
    readAttribute(attribute, bekannte, [this](const std::string& name) {
        logWarning(getLogger(), "Unbekanntes Feldattribut ", name, " wird ignoriert");
    });
    // Covers repeated attributes too, since format, the only one left out, is not used.
    verlangeFeldAttribute({bekannte, ANZAHL_PFLICHT});
}

void ErklNdsHandler::readKennzahlAttribute(const Attributes& attribute) {
    // The nr and wert here are those of "Kz" and must not overwrite the field's own.
    Attribut bekannte[] = {{"usb", &getFeld().usb.text()}, {"nr"}, {"sb"}, {"wert"}};
    readAttribute(attribute, bekannte, [this](const std::string& name) {
        logWarning(getLogger(), "Unbekanntes Attribut ", name, " in Kennzahl wird ignoriert");
    });
    verlangeHoechstensEinmal(bekannte);
}

}  // namespace dorv::qim2
