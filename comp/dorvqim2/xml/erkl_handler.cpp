/*
 * Receives the events of a SAX parser and fills a QIMErklDaten from one payload block. A start tag
 * is identified by erkenneElement and handed down the nesting, from Nutzdatenblock inwards, until
 * a level takes it. characters gathers the text, and the end tag stores it according to the
 * containers still open. The trackers, text_, feld_ and gegebeneWerte_ carry the state from one
 * event to the next. Unknown elements and attributes cause a warning, while errors of structure,
 * number or character set leave through fehler as a ReaderException, which ends the read.
 */
#include "comp/dorvqim2/xml/erkl_handler.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "comp/dorvqim2/services/logging.h"
#include "comp/dorvqim2/xml/reader_exception.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "util/convert.h"
#include "util/latin9.h"
#include "util/xml/transcoding.h"

namespace dorv::qim2 {

using xercesc::Attributes;

namespace {

constexpr std::string_view XSI_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";
// Counted in fields, not bytes; see meldeFortschritt.
constexpr int FELDER_JE_FORTSCHRITT = 128;

/// An element whose text is kept as it stands.
struct TextElement {
    std::string_view name;
    void (QIMErklDaten::*setze)(const std::string&);
};

constexpr TextElement HEADER_TEXTE[] = {
    {"NutzdatenTicket", &QIMErklDaten::setNutzdatenTicket},
    {"Empfaenger", &QIMErklDaten::setEmpfaenger},
    {"DatenLieferant", &QIMErklDaten::setDatenLieferant},
};
// Used twice: at the start tag to tell known elements from unknown ones, and at the end tag to
// find the setter. A new line here therefore covers both.
constexpr TextElement HERSTELLER_TEXTE[] = {
    {"ProduktName", &QIMErklDaten::setProduktName},
    {"ProduktVersion", &QIMErklDaten::setProduktVersion},
};
/// Beside the elements of `vorsatz::ELEMENTE`.
constexpr TextElement VORSATZ_TEXTE[] = {
    {"Copyright", &QIMErklDaten::setCopyright},
};
constexpr TextElement RUECKUEBERMITTLUNG_TEXTE[] = {
    {"ArtRueckuebermittlung", &QIMErklDaten::setArtRueckuebermittlung},
    {"SchluesselRueckuebermittlung", &QIMErklDaten::setSchluesselRueckuebermittlung},
    {"AdresseRueckuebermittlung", &QIMErklDaten::setAdresseRueckuebermittlung},
};

// The pointer leads into the table itself, so it stays valid as long as the table does; null means
// that the name is not listed.
const TextElement* finde(std::span<const TextElement> elemente, std::string_view name) {
    const auto treffer = std::ranges::find(elemente, name, &TextElement::name);
    return treffer != elemente.end() ? &*treffer : nullptr;
}

const VorsatzFeld* findeVorsatzElement(std::string_view name) {
    const auto* feld = std::ranges::find(vorsatz::ELEMENTE, name, &VorsatzFeld::name);
    return feld != vorsatz::ELEMENTE.end() ? feld : nullptr;
}

/// Compares a text of the parser with an ASCII name, without transcoding or measuring it.
bool heisst(const XMLCh* text, std::string_view name) {
    // A text shorter than the name stops here at its terminating zero, which differs from the
    // name's next character, so nothing behind it is read.
    for (const char zeichen : name) {
        if (*text++ != static_cast<XMLCh>(zeichen)) {
            return false;
        }
    }
    // The text must end here too, or "Feldname" would pass for "Feld".
    return *text == 0;
}

/// Nothing for a text that is no number, or is the one number that stands in for -2.
std::optional<int> leseUsb(const std::string& text) {
    if (text.empty()) {
        return OHNE_UNTERSACHBEREICH;
    }
    // The second argument is the result for a text that is no number, so this one value doubles as
    // the mark of failure.
    const int usb = util::toLong(text, USB_MINUS_ZWEI);
    if (usb == USB_MINUS_ZWEI) {
        return std::nullopt;
    }
    // A written number that equals OHNE_UNTERSACHBEREICH is moved to another value, so that it is
    // not mistaken for a field without Usb.
    return usb == OHNE_UNTERSACHBEREICH ? USB_MINUS_ZWEI : usb;
}

std::string nennePosition(XMLFileLoc zeile, XMLFileLoc spalte) {
    return "Zeile " + std::to_string(zeile) + " (Spalte " + std::to_string(spalte) + ")";
}

}  // namespace

// In the order of `Element`.
constexpr std::array<std::string_view, ErklHandler::ANZAHL_ELEMENTE> ErklHandler::ELEMENT_NAMEN{
    "Feld",
    "Kz",
    "Usb",
    "Vordruck",
    "DatenTeil",
    "Nutzdatenblock",
    "NutzdatenHeader",
    "Hersteller",
    "Nutzdaten",
    "Jahressteuererklaerung",
    "Vorsatz",
    "Rueckuebermittlung"};

// The parser's events

void ErklHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/,
                               const Attributes& attribute) {
    startTags_.merke(kontext_.parser.getSrcOffset());
    erkenneElement(localName);
    text_.clear();
    zuletztEndTag_ = false;

    // No limit here, so that a second block reaches the check below and fails with SEVERAL_BLOCKS
    // and not with the general READ_FAILED.
    const Lage lage = checkElement(Element::NUTZDATENBLOCK, BELIEBIG_OFT);
    if (lage == Lage::BEGINNT) {
        if (tracker(Element::NUTZDATENBLOCK).anzahl > 1) {
            fehler(code::SEVERAL_BLOCKS,
                   "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
        }
        checkAttribute(attribute);
        // The range opens at the offset noted for the start tag before this one, not at the
        // block's own.
        bereich_.anfang = startTags_.voriger;
    } else if (lage == Lage::INNERHALB && !startNutzdatenHeader(attribute) && !startNutzdaten(attribute)) {
        warneVorElement(" in Nutzdatenblock");
    }
}

void ErklHandler::endElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/) {
    endTags_.merke(kontext_.parser.getSrcOffset());
    erkenneElement(localName);

    // Only elements without an entry in ELEMENT_NAMEN carry a value as text, so the others need no
    // look at text_.
    if (element_ == Element::SONSTIGES) {
        setElementText();
    } else if (element_ == Element::DATEN_TEIL) {
        // The offset noted for the end tag before this one, which closes the range that the
        // block's start tag opened.
        bereich_.ende = endTags_.voriger;
    } else {
        // Must run before the tracker is closed, because endFeld stores a field only while it is
        // open.
        if (element_ == Element::FELD) {
            endFeld();
        }
        tracker(element_).offen = false;
        endFelder(element_);
    }
    // Text after an inner element would otherwise be joined to the text inside it. The flag set
    // next lets nimmWert notice such an inner element.
    text_.clear();
    zuletztEndTag_ = true;
}

void ErklHandler::characters(const XMLCh* text, XMLSize_t laenge) {
    // Appends, since a parser may deliver one text in several pieces.
    transcode({text, laenge}, text_);
}

// Makes an error that the parser could go on from end the read. The position comes from the
// exception and not from the locator.
void ErklHandler::error(const xercesc::SAXParseException& ausnahme) {
    throw ReaderException(code::READ_FAILED, nennePosition(ausnahme.getLineNumber(), ausnahme.getColumnNumber()) +
                                                 " : " +
                                                 util::xml::TranscodedString(ausnahme.getMessage(), true).str());
}

// Start tags

void ErklHandler::erkenneElement(const XMLCh* localName) {
    const auto* treffer =
        std::ranges::find_if(ELEMENT_NAMEN, [=](std::string_view name) { return heisst(localName, name); });
    // A name that is not in the table gives the index one past its end, which has to be the value
    // of SONSTIGES.
    element_ = static_cast<Element>(treffer - ELEMENT_NAMEN.begin());
    if (element_ == Element::SONSTIGES) {
        sonstigerName_.clear();
        transcode(localName, sonstigerName_);
    }
}

// For an unlisted element the view points into sonstigerName_, so it holds only until the next tag
// is identified.
std::string_view ErklHandler::getName() const {
    return element_ == Element::SONSTIGES ? sonstigerName_ : ELEMENT_NAMEN[static_cast<std::size_t>(element_)];
}

void ErklHandler::oeffne(int maximum) {
    Tracker& stand = tracker(element_);
    // Tested before counting, so a nested element is reported as nested and not as one too many.
    if (stand.offen) {
        fehler(code::READ_FAILED, "Element " + std::string(getName()) + " darf nicht verschachtelt werden");
    }
    stand.offen = true;
    // The increment stands first so that unlimited elements are counted too; startElement and
    // meldeFortschritt rely on those counts. With a maximum of 1, the second Vorsatz raises the
    // count to 2 and fails.
    if (++stand.anzahl > maximum && maximum != BELIEBIG_OFT) {
        fehler(element_ == Element::NUTZDATEN ? code::SEVERAL_NUTZDATEN : code::READ_FAILED,
               "Zu Viele " + std::string(getName()) + " Elemente gefunden");
    }
}

// True when the tag is the header or lies inside it, even if it was only warned about. The caller
// then asks no other level.
bool ErklHandler::startNutzdatenHeader(const Attributes& attribute) {
    const Lage lage = checkElement(Element::NUTZDATEN_HEADER, 1);
    if (lage == Lage::BEGINNT) {
        if (const auto version = readEinzigesAttribut(attribute, "version", "Nutzdatenheader")) {
            getDaten().setNutzdatenHeaderVersion(*version);
        }
    } else if (lage == Lage::INNERHALB) {
        startInNutzdatenHeader(attribute);
    }
    return lage != Lage::AUSSERHALB;
}

void ErklHandler::startInNutzdatenHeader(const Attributes& attribute) {
    // Hersteller first, as its end takes no value of the header: inside it, the header's elements are unknown.
    if (startHersteller(attribute)) {
        return;
    }
    const std::string_view name = getName();
    if (name == "Empfaenger") {
        if (const auto id = readEinzigesAttribut(attribute, "id", name)) {
            getDaten().setEmpfaengerId(*id);
        }
    } else if (name == "NutzdatenTicket" || name == "DatenLieferant") {
        checkAttribute(attribute);
    } else if (name == "RC") {
        warnung("Element RC soll nicht gesetzt werden - wird ignoriert");
    } else if (name == "Zusatz") {
        warnung("Element Zusatz wird ignoriert");
    } else if (name != "SigUser") {
        // SigUser is the one ignored element that passes without a warning.
        warneVorElement(" Nutzdatenheader");
    }
}

bool ErklHandler::startHersteller(const Attributes& attribute) {
    const Lage lage = checkElement(Element::HERSTELLER, 1);
    if (lage == Lage::AUSSERHALB) {
        return false;
    }
    // Neither Hersteller itself nor its known elements have attributes of their own, so whatever
    // checkAttribute finds there is at most warned about.
    if (lage == Lage::BEGINNT || finde(HERSTELLER_TEXTE, getName()) != nullptr) {
        checkAttribute(attribute);
    } else {
        warneVorElement(" in Hersteller");
    }
    return true;
}

bool ErklHandler::startNutzdaten(const Attributes& attribute) {
    const Lage lage = checkElement(Element::NUTZDATEN, 1);
    if (lage == Lage::BEGINNT) {
        checkAttribute(attribute);
    } else if (lage == Lage::INNERHALB && !startJahressteuererklaerung(attribute)) {
        warnung("Unbekanntes Element : ", getName(), " wird ignoriert");
        warneVorElement(" in Nutzdaten");
    }
    // An unknown element counts as dealt with, so startElement does not warn about it once more.
    return lage != Lage::AUSSERHALB;
}

bool ErklHandler::startJahressteuererklaerung(const Attributes& attribute) {
    const Lage lage = checkElement(Element::JAHRESSTEUERERKLAERUNG, 1);
    if (lage == Lage::BEGINNT) {
        if (const auto version = readEinzigesAttribut(attribute, "version", getName())) {
            getDaten().setVersion(*version);
        }
    } else if (lage == Lage::INNERHALB && !startVorsatz(attribute) && !startFelder(attribute)) {
        warneVorElement(" in Jahressteuer");
    }
    return lage != Lage::AUSSERHALB;
}

bool ErklHandler::startVorsatz(const Attributes& attribute) {
    const Lage lage = checkElement(Element::VORSATZ, 1);
    if (lage == Lage::AUSSERHALB) {
        return false;
    }
    // Rueckuebermittlung first, as its end takes no value of the record header.
    if (lage == Lage::BEGINNT) {
        readVorsatzAttribute(attribute);
    } else if (!startRueckuebermittlung(attribute)) {
        if (istVorsatzElement(getName())) {
            checkAttribute(attribute);
        } else {
            warneVorElement(" in Vorsatz");
        }
    }
    return true;
}

// Asked at the start tag, to decide on a warning, and at the end tag, to claim the value. Both use
// the same tables, so an element that was reported as ignored is not stored later.
bool ErklHandler::istVorsatzElement(std::string_view name) const {
    return findeVorsatzElement(name) != nullptr || finde(VORSATZ_TEXTE, name) != nullptr;
}

bool ErklHandler::startRueckuebermittlung(const Attributes& attribute) {
    const Lage lage = checkElement(Element::RUECKUEBERMITTLUNG, 1);
    if (lage == Lage::AUSSERHALB) {
        return false;
    }
    if (lage == Lage::BEGINNT) {
        if (const auto bescheid = readEinzigesAttribut(attribute, "bescheid", getName())) {
            getDaten().setBescheid(*bescheid);
        }
    } else if (finde(RUECKUEBERMITTLUNG_TEXTE, getName()) != nullptr) {
        checkAttribute(attribute);
    } else {
        warneVorElement(" in Rückübermittlung"_l9);
    }
    return true;
}

// Attributes

void ErklHandler::readAttribute(const Attributes& attribute, std::span<Attribut> bekannte,
                                const UnbekanntesAttribut& melde) {
    for (XMLSize_t i = 0, anzahl = attribute.getLength(); i < anzahl; ++i) {
        const XMLCh* name = attribute.getLocalName(i);
        // Only the local name is compared. Two attributes with different prefixes can share it,
        // which is how a count above 1 arises in well-formed XML.
        const auto attribut = std::ranges::find_if(bekannte, [=](const Attribut& a) { return heisst(name, a.name); });
        const bool bekannt = attribut != bekannte.end();

        // A character outside the set ends the read even in a value that nobody uses.
        std::string& ziel = bekannt && attribut->ziel != nullptr ? *attribut->ziel : ungenutzterWert_;
        ziel.clear();
        transcode(attribute.getValue(i), ziel);

        if (bekannt) {
            ++attribut->anzahl;
        } else if (!heisst(attribute.getURI(i), XSI_NAMESPACE)) {
            std::string unbekannterName;
            transcode(name, unbekannterName);
            melde(unbekannterName);
        }
    }
}

void ErklHandler::checkAttribute(const Attributes& attribute) {
    // With no known names, each attribute outside the schema instance namespace is reported.
    readAttribute(attribute, {}, [this](const std::string& name) {
        warnung("Unbekanntes Attribut ", name, " in ", getName(), " wird ignoriert");
    });
}

std::optional<std::string> ErklHandler::readEinzigesAttribut(const Attributes& attribute, std::string_view name,
                                                             std::string_view element) {
    std::string wert;
    Attribut bekannt{name, &wert};
    readAttribute(attribute, {&bekannt, 1}, [&](const std::string& anderes) { warneVorAttribut(anderes, element); });
    verlangeHoechstensEinmal({&bekannt, 1});
    // An attribute that is present but empty gives an empty string, a missing one gives nothing,
    // so the callers can leave the old value alone.
    return bekannt.anzahl > 0 ? std::optional(std::move(wert)) : std::nullopt;
}

void ErklHandler::readVorsatzAttribute(const Attributes& attribute) {
    std::array<std::string, vorsatz::ATTRIBUTE.size()> werte;
    std::array<Attribut, vorsatz::ATTRIBUTE.size()> bekannte;
    for (std::size_t i = 0; i < bekannte.size(); ++i) {
        // bekannte[i] and werte[i] belong to entry i of the table; the loop at the end relies on
        // that.
        bekannte[i] = {vorsatz::ATTRIBUTE[i].name, &werte[i]};
    }
    readAttribute(attribute, bekannte, [this](const std::string& name) { warneVorAttribut(name, getName()); });
    // Checked for all attributes before the first value is stored. The values are then stored in
    // the order of the table, not of the document.
    verlangeHoechstensEinmal(bekannte);
    for (std::size_t i = 0; i < bekannte.size(); ++i) {
        if (bekannte[i].anzahl > 0) {
            nimmVorsatzWert(vorsatz::ATTRIBUTE[i], werte[i]);
        }
    }
}

void ErklHandler::verlangeFeldAttribute(std::span<const Attribut> pflicht) const {
    for (const Attribut& attribut : pflicht) {
        if (attribut.anzahl != 1) {
            // If the number itself is what is missing, the message cannot name the field by it.
            const std::string feld = attribut.ziel == &feld_.nr ? "Feld" : "Feld " + feld_.nr;
            fehler(code::READ_FAILED, feld + " hat kein Attribut " + std::string(attribut.name) + ".");
        }
    }
}

void ErklHandler::verlangeHoechstensEinmal(std::span<const Attribut> bekannte) const {
    for (const Attribut& attribut : bekannte) {
        // An attribute without a target is known but unused, so it may be repeated.
        if (attribut.ziel != nullptr && attribut.anzahl > 1) {
            fehler(code::READ_FAILED, "Attribut " + std::string(attribut.name) + " in Element " +
                                          std::string(getName()) + " doppelt vorhanden");
        }
    }
}

// End tags

void ErklHandler::setElementText() {
    // The open trackers tell which container the ending element lies in. The same name can thus
    // mean a value in one container and nothing in another.
    const auto offen = [this](Element element) { return tracker(element).offen; };
    const auto setzeText = [this](std::span<const TextElement> elemente) {
        if (const TextElement* element = finde(elemente, getName())) {
            nimmWert();
            (getDaten().*element->setze)(text_);
        }
    };
    if (offen(Element::NUTZDATEN_HEADER)) {
        // The inner container is tested first, since the header is still open while Hersteller is.
        if (offen(Element::HERSTELLER)) {
            setzeText(HERSTELLER_TEXTE);
        } else {
            setzeText(HEADER_TEXTE);
        }
    } else if (offen(Element::NUTZDATEN) && offen(Element::JAHRESSTEUERERKLAERUNG) && offen(Element::VORSATZ)) {
        if (offen(Element::RUECKUEBERMITTLUNG)) {
            setzeText(RUECKUEBERMITTLUNG_TEXTE);
        } else {
            // An unknown element is not claimed, and setVorsatzWert then finds no setter for it
            // and stores nothing.
            if (istVorsatzElement(getName())) {
                nimmWert();
            }
            setVorsatzWert(text_);
        }
    }
}

void ErklHandler::nimmWert() {
    const std::string_view name = getName();
    // Its text would be cut at the inner tags.
    if (zuletztEndTag_) {
        fehler(code::READ_FAILED, "Element " + std::string(name) + " darf kein Element enthalten");
    }
    // The list is not divided by container, so a name taken in the header could not be taken again
    // in Vorsatz.
    if (std::ranges::find(gegebeneWerte_, name) != gegebeneWerte_.end()) {
        fehler(code::READ_FAILED, "Zu Viele " + std::string(name) + " Elemente gefunden");
    }
    gegebeneWerte_.emplace_back(name);
}

// Serves both the attributes and the elements of Vorsatz. A value given in both ways is caught
// here, as attributes are not entered in gegebeneWerte_.
void ErklHandler::nimmVorsatzWert(const VorsatzFeld& feld, const std::string& wert) {
    // A field of that name may have given it before the record header.
    if (!getDaten().addVorsatzWert(feld, wert)) {
        fehler(code::READ_FAILED, "Vorsatzwert " + std::string(feld.name) + " doppelt vorhanden");
    }
}

void ErklHandler::setVorsatzWert(const std::string& text) {
    if (const VorsatzFeld* feld = findeVorsatzElement(getName())) {
        nimmVorsatzWert(*feld, text);
    } else if (const TextElement* element = finde(VORSATZ_TEXTE, getName())) {
        (getDaten().*element->setze)(text);
    }
}

void ErklHandler::endFeld() {
    // A Feld whose tracker is not open is skipped, but its texts are still cleared below, so that
    // they do not leak into the next field. lfdNr and Usb are not cleared here.
    if (tracker(Element::FELD).offen) {
        meldeFortschritt();
        storeFeld();
    }
    feld_.nr.clear();
    feld_.index.clear();
    feld_.wert.clear();
    feld_.alias.clear();
}

void ErklHandler::meldeFortschritt() {
    // Reports at fields 1, 129, 257 and so on: the count already includes the current field, hence
    // the minus 1.
    if ((tracker(Element::FELD).anzahl - 1) % FELDER_JE_FORTSCHRITT == 0) {
        kontext_.progress.report(startTags_.aktuell);
    }
}

void ErklHandler::storeFeld() {
    // leseIndex gives a number or throws, so there is a value to dereference. For Usb, in
    // contrast, an unreadable text is a regular outcome and handled below.
    const int lfdNr = *feld_.lfdNr.lese([this](const std::string& text) { return leseIndex(text, "lfdNr"); });
    const int index = leseIndex(feld_.index, "Index");
    const std::optional<int> usb = feld_.usb.lese(leseUsb);
    const Ablage ablage = findeAblage();
    // A function and not a value, so that an ordinary field is stored without building an
    // identifier; only an unreadable Usb or an alias needs one.
    const auto identifier = [&] {
        return QIMIdentifier(std::string(ablage.name), {lfdNr, index}, usb.value_or(OHNE_UNTERSACHBEREICH));
    };

    if (!usb) {
        // The value of such a field is not stored. Its identifier is noted without the Usb,
        // together with what the previous call left in feld_.usb, and the new result is kept there
        // for the next one.
        feld_.usb.setAbgelegt(getDaten().addNichtParsbarenUntersachbereich(identifier(), feld_.usb.getAbgelegt()));
    } else if (!getDaten().getWerte().add(*ablage.spalte, {.usb = *usb, .lfdNr = lfdNr, .index = index}, feld_.wert)) {
        // The message quotes the texts as read. Field 25 with Usb 3, lfdNr 1 and Index 2 gives
        // "Feld 25 Usb 3 lfdNr 1 Index 2 doppelt vorhanden"; the Usb part is left out when that
        // text is empty.
        fehler(code::READ_FAILED, "Feld " + feld_.nr + (feld_.usb.empty() ? "" : " Usb " + feld_.usb.get()) +
                                      " lfdNr " + feld_.lfdNr.get() + " Index " + feld_.index + " doppelt vorhanden");
    }
    if (!feld_.alias.empty()) {
        getDaten().addPrivateKennnummer(identifier(), feld_.alias);
    }
}

int ErklHandler::leseIndex(const std::string& text, std::string_view bezeichnung) const {
    try {
        return util::toInt(text);
    } catch (const std::bad_cast&) {
        // fehler throws, so no return value is needed after the catch.
        fehler(code::READ_FAILED, std::string(bezeichnung) + " in Feld " + feld_.nr + " nicht numerisch");
    }
}

// Looks a field up by its text once and remembers the column for its later occurrences. The
// remembered pointers require that a column keeps its address while further columns are added.
ErklHandler::Ablage ErklHandler::findeAblage() {
    if (const auto bekannt = ablagen_.find(feld_.nr); bekannt != ablagen_.end()) {
        return bekannt->second;
    }
    FeldWerte& werte = getDaten().getWerte();
    const mirdakrules_25_0::MetaFeld* feld = kontext_.meta.findeFeld(feld_.nr);
    // A field that the metadata knows without a path is handled like an unknown one, apart from
    // the wording of the warning.
    if (feld != nullptr && !feld->getPfadName().empty()) {
        return ablagen_[feld_.nr] = {feld->getPfadName(), &werte.getSpalte(feld->getPfadName())};
    }
    // Kept under its number, so that the formal check can report it.
    if (feld_.nr.starts_with('/')) {
        getDaten().addUnbekanntenPfad(feld_.nr);
    }
    warnung(feld == nullptr ? "Feld " : "Feldwert-Typ vom Feld ", feld_.nr, " unbekannt");
    // Not remembered, so each further occurrence takes this way again and is warned about again.
    return {feld_.nr, &werte.getSpalte(feld_.nr)};
}

// Texts and messages

void ErklHandler::transcode(std::u16string_view text, std::string& ziel) const {
    // Appends to the target, so a caller that wants only the new text has to clear it first. A
    // failed conversion becomes a ReaderException with the position in the document.
    try {
        util::xml::appendTranscoded(ziel, text);
    } catch (const std::runtime_error& ausnahme) {
        fehler(code::READ_FAILED, ausnahme.what());
    }
}

std::string ErklHandler::getPosition() const {
    // Needs the locator, so it may be called only during the parser's events. The error event uses
    // the position in its exception instead.
    return nennePosition(locator_->getLineNumber(), locator_->getColumnNumber());
}

void ErklHandler::warneVorElement(std::string_view ort) const {
    // The place brings its own leading space, as in " in Vorsatz".
    warnung("Unbekanntes Element ", getName(), ort, " wird ignoriert");
}

void ErklHandler::warneVorAttribut(const std::string& name, std::string_view element) const {
    warnung("Unbekanntes Attribut ", name, " in Element ", element);
}

void ErklHandler::fehler(int code, const std::string& text) const {
    // Throws in every case. Callers rely on that and go on without a check of their own, as
    // nimmWert does before it claims a name.
    throw ReaderException(code, getPosition() + ": " + text);
}

}  // namespace dorv::qim2
