#include "comp/dorvqim2/xml/erkl_steuer_writer.h"

#include <algorithm>
#include <compare>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/services/logging.h"
#include "comp/dorvqim2/services/progress_reporter.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "util/convert.h"
#include "util/date_time.h"
#include "util/latin9.h"
#include "util/strings.h"
#include "util/xml/stream_writer.h"
#include "util/xml/transcoding.h"

namespace dorv::qim2 {

using mirdakrules_25_0::IMetaDatenartVZApp;
using mirdakrules_25_0::MetaFeld;
using util::xml::XmlStreamWriter;

namespace {

/// What all values of one field have in common.
struct Feld {
    std::string_view nr;
    std::string format;
    int vordruckPosition;
    /// Empty when the form is left out.
    std::string_view vordruckName;
};

/// Sorts the values of a block into its "Vordruck" elements.
class Vordrucke {
public:
    struct Schluessel {
        int usb;
        int position;
        int lfdNr;

        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
        std::strong_ordering operator<=>(const Schluessel&) const = default;
    };
    struct Wert {
        const Feld* feld;
        int index;
        std::string_view text;
    };

    /// Throws std::runtime_error for a value that the dialect cannot express.
    Vordrucke(const FeldWerte& werte, const IMetaDatenartVZApp& meta, const VordruckNamen& namen) {
        const std::string* name = nullptr;
        for (auto zeiger = werte.anfang(); zeiger.gueltig(); zeiger.weiter()) {
            const Stelle& stelle = zeiger.stelle();
            if (!stelle.getZusatz().weitereIndizes.empty()) {
                throw std::runtime_error("IIdentifier indices Größe != 2!"_l9);
            }
            if (name != &zeiger.name()) {
                name = &zeiger.name();
                felder_.push_back(beschreibe(*name, meta, namen));
            }
            if (const Feld& feld = felder_.back(); !feld.vordruckName.empty()) {
                gruppen_[{stelle.usb, feld.vordruckPosition, stelle.lfdNr}].push_back(
                    {&feld, stelle.index, zeiger.wert()});
            }
        }
    }

    /// No group is empty.
    const std::map<Schluessel, std::vector<Wert>>& getGruppen() const { return gruppen_; }

private:
    static Feld beschreibe(const std::string& name, const IMetaDatenartVZApp& meta, const VordruckNamen& namen) {
        // By the whole name: the last part of a name that is no field's path may be another field's number.
        const MetaFeld* feld = meta.findeFeld(name);
        if (feld == nullptr) {
            throw std::runtime_error("Metainformationen für Feld \""_l9 + name + "\" nicht gefunden");
        }
        const auto umbenannt = namen.find(feld->getFormularName());
        const std::string& vordruckName = umbenannt != namen.end() ? umbenannt->second : feld->getFormularName();
        return {feld->getName(), getFormat(*feld), feld->getFormularIndex(), vordruckName};
    }

    static std::string getFormat(const MetaFeld& feld) {
        const boost::any kennzeichen = feld.getWert(mirdakrules_25_0::KEY_FormatKennzeichen);
        return kennzeichen.empty() ? "C" : boost::any_cast<std::string>(kennzeichen).substr(0, 1);
    }

    std::deque<Feld> felder_;
    std::map<Schluessel, std::vector<Wert>> gruppen_;
};

void writeNutzdatenHeader(XmlStreamWriter& xml, const QIMDaten& daten) {
    xml.writeStartElement("NutzdatenHeader");
    xml.writeAttribute("version", daten.getNutzdatenHeaderVersion());
    xml.writeElement("NutzdatenTicket", daten.getNutzdatenTicket());
    xml.writeStartElement("Empfaenger");
    xml.writeAttribute("id", daten.getEmpfaengerId());
    xml.writeCharacters(daten.getEmpfaenger());
    xml.writeEndElement();
    xml.writeStartElement("Hersteller");
    xml.writeElement("ProduktName", daten.getProduktName());
    xml.writeElement("ProduktVersion", daten.getProduktVersion());
    xml.writeEndElement();
    xml.writeElement("DatenLieferant", daten.getDatenLieferant());
    xml.writeEndElement();
}

/// The number of the `width` digits at `position`, or 0 where the text has no such digits there.
int leseZiffern(std::string_view text, std::size_t position, std::size_t width) {
    const std::string_view ziffern = text.substr(std::min(position, text.size()), width);
    return ziffern.size() == width && std::ranges::all_of(ziffern, util::isAsciiDigit) ? util::toInt(ziffern) : 0;
}

/// The present when the declaration gives no date. Each part is read at its own place in its own text, between blanks
/// as the checks read them, so that a short date takes no digits from the time; what is not its digits there becomes
/// zeros, and the checks report it. The payload has a fixed count of digits for each part and no place for a sign.
util::DorvDate getErstellzeitpunkt(const QIMErklDaten& daten) {
    const std::string datum = daten.getErstelldatum();
    if (datum.empty()) {
        return {};
    }
    const std::string uhrzeit = daten.getErstellzeit();
    const std::string_view tag = util::trimView(datum);
    const std::string_view zeit = util::trimView(uhrzeit);
    if (tag.empty() && zeit.empty()) {
        throw std::runtime_error("Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden");
    }
    return {util::SimpleDate(leseZiffern(tag, 0, 4), leseZiffern(tag, 4, 2), leseZiffern(tag, 6, 2)),
            util::SimpleTime(leseZiffern(zeit, 0, 2), leseZiffern(zeit, 2, 2), leseZiffern(zeit, 4, 2), 0)};
}

/// The recipient's format has no place for the return-transmission data.
void writeVorsatz(XmlStreamWriter& xml, const QIMErklDaten& daten) {
    xml.writeStartElement("Vorsatz");
    for (const VorsatzFeld& feld : vorsatz::ATTRIBUTE) {
        xml.writeAttribute(feld.name, daten.getVorsatzWert(feld));
    }
    util::DorvDate erstellt;
    for (const VorsatzFeld& feld : vorsatz::ELEMENTE) {
        if (feld == vorsatz::ERSTELLDATUM) {
            erstellt = getErstellzeitpunkt(daten);
            xml.writeElement(feld.name, erstellt.format("%Y%m%d"));
        } else if (feld == vorsatz::ERSTELLZEIT) {
            xml.writeElement(feld.name, erstellt.format("%H%M%S"));
        } else if (feld.optional) {
            xml.writeElementIfNotEmpty(feld.name, daten.getVorsatzWert(feld));
        } else {
            xml.writeElement(feld.name, daten.getVorsatzWert(feld));
        }
    }
    xml.writeElement("Copyright", daten.getCopyright());
    xml.writeElement("TeleNummer", daten.getTeleNummer());
    xml.writeEndElement();
}

void writeFeldAttribute(XmlStreamWriter& xml, const Vordrucke::Wert& wert) {
    const std::string index = std::to_string(wert.index);
    xml.writeAttribute("format", wert.feld->format);
    xml.writeAttribute("index", index.size() == 1 ? '0' + index : index);
    xml.writeAttribute("nr", wert.feld->nr);
    xml.writeAttribute("wert", wert.text);
}

void writeVordruck(XmlStreamWriter& xml, const Vordrucke::Schluessel& vordruck,
                   const std::vector<Vordrucke::Wert>& werte) {
    xml.writeStartElement("Vordruck");
    xml.writeAttribute("lfdNr", std::to_string(vordruck.lfdNr));
    xml.writeAttribute("name", werte.front().feld->vordruckName);
    // A sub-area given as -2 is written as -2, and not as the number that stands for it while the block is held.
    const std::string usb = getUntersachbereich(vordruck.usb);
    for (const Vordrucke::Wert& wert : werte) {
        if (vordruck.usb == OHNE_UNTERSACHBEREICH) {
            xml.writeEmptyElement("Feld");
            writeFeldAttribute(xml, wert);
        } else {
            xml.writeStartElement("Feld");
            writeFeldAttribute(xml, wert);
            xml.writeEmptyElement("Kz");
            xml.writeAttribute("usb", usb);
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
}

void writeVordrucke(XmlStreamWriter& xml, const Vordrucke& vordrucke) {
    const ProgressReporter progress(IProgress::PHASE_WRITING, vordrucke.getGruppen().size());
    std::size_t fertig = 0;
    for (const auto& [vordruck, werte] : vordrucke.getGruppen()) {
        progress.report(fertig++);
        writeVordruck(xml, vordruck, werte);
    }
    progress.reportEnd();
}

void writeErklaerung(XmlStreamWriter& xml, const QIMErklDaten& daten, const IMetaDatenartVZApp& meta,
                     const VordruckNamen& namen) {
    xml.writeStartElement("Jahressteuererklaerung");
    // The version of the recipient's format, whichever was read.
    xml.writeAttribute("version", "1");
    writeVorsatz(xml, daten);
    writeVordrucke(xml, Vordrucke(daten.getWerte(), meta, namen));
    xml.writeEndElement();
}

}  // namespace

int ErklSteuerWriter::writeNutzdaten(IProcessingData& daten, const IMetaDatenartVZApp* meta, IPluginLogger* logger,
                                     const VordruckNamen& vordruckNamen) {
    const auto* liste = dynamic_cast<const QIMNutzdatenListe*>(daten.getNutzdaten());
    if (liste == nullptr) {
        logError(logger, "Nutzdatenliste entspricht nicht dem richtigen Typ");
        return code::GENERAL_FAILURE;
    }
    if (liste->size() != 1) {
        logError(logger, "Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste");
        return code::GENERAL_FAILURE;
    }
    const auto& erklaerung = dynamic_cast<const QIMErklDaten&>(*liste->get(0));

    // The text is a fragment for the host to embed: it has no XML declaration and declares no namespace.
    std::string text;
    XmlStreamWriter xml(text, util::xml::SYSTEM_ENCODING, true);
    xml.writeStartElement("Nutzdatenblock");
    writeNutzdatenHeader(xml, erklaerung);
    xml.writeStartElement("Nutzdaten");
    int result = code::OK;
    const auto scheitere = [&](const char* grund) {
        logError(logger, "Fehler beim Schreiben der NDS-XML: ", grund);
        result = code::WRITE_FAILED;
    };
    try {
        writeErklaerung(xml, erklaerung, *meta, vordruckNamen);
    } catch (const std::runtime_error& ausnahme) {
        scheitere(ausnahme.what());
    }
    xml.writeEndDocument();
    if (util::xml::maskForbiddenCharacters(text)) {
        scheitere("Ein Wert enthaelt ein Steuerzeichen, das XML 1.0 nicht erlaubt");
    }
    daten.setNdsXml(std::move(text));
    return result;
}

}  // namespace dorv::qim2
