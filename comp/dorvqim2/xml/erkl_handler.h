#pragma once

// The SAX2 handler for all that the two dialects of a declaration share: the payload header, the record header and the
// storing of a field. A dialect adds the elements in which the fields stand.
//
// Reading is tolerant by design. An unknown or misplaced element or attribute is skipped with a warning, but the
// element's children are still read. All that is outside "Nutzdatenblock" is skipped silently. Only a value is strict:
// it is given once, and one that is an element's text is all of that text, with no element inside.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/host_interfaces.h"
#include "comp/dorvqim2/services/logging.h"
#include "comp/dorvqim2/services/progress_reporter.h"
#include "comp/dorvqim2/xml/erklaerungssteuer_reader.h"

namespace dorv::qim2 {

/// What a handler works with during its one parse.
struct LeseKontext {
    QIMErklDaten& daten;
    const mirdakrules_25_0::IMetaDatenartVZApp& meta;
    const xercesc::SAX2XMLReader& parser;
    const ProgressReporter& progress;
    /// May be null.
    IPluginLogger* logger;
};

/// Whatever ends the read is thrown as a ReaderException.
class ErklHandler : public xercesc::DefaultHandler {
public:
    explicit ErklHandler(const LeseKontext& kontext) : kontext_(kontext) {}

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName,
                      const xercesc::Attributes& attribute) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName) override;
    void characters(const XMLCh* text, XMLSize_t laenge) override;
    void error(const xercesc::SAXParseException& ausnahme) override;
    void fatalError(const xercesc::SAXParseException& ausnahme) override { error(ausnahme); }

    /// From the end of the start tag before "Nutzdatenblock" to the end of the last end tag inside "DatenTeil".
    const NutzdatenBereich& getNutzdatenBereich() const { return bereich_; }

protected:
    /// The elements that give the document its structure, the frequent ones first.
    enum class Element {
        FELD,
        KZ,
        USB,
        VORDRUCK,
        DATEN_TEIL,
        NUTZDATENBLOCK,
        NUTZDATEN_HEADER,
        HERSTELLER,
        NUTZDATEN,
        JAHRESSTEUERERKLAERUNG,
        VORSATZ,
        RUECKUEBERMITTLUNG,
        SONSTIGES,
    };

    /// Where the current start tag stands in relation to some element.
    enum class Lage { AUSSERHALB, BEGINNT, INNERHALB };

    struct Tracker {
        bool offen = false;
        int anzahl = 0;
    };

    /// An attribute that an element may have.
    struct Attribut {
        std::string_view name;
        /// Receives the value; null when that is not used.
        std::string* ziel = nullptr;
        /// More than 1 when the name occurs in several namespaces.
        int anzahl = 0;
    };
    using UnbekanntesAttribut = std::function<void(const std::string& name)>;

    /// A number as it is written. That of a "Usb" or "Vordruck" applies to any count of fields, however long it is, and
    /// so it is read once and not per field.
    class Nummer {
    public:
        /// For writing the text; what was read of it is forgotten.
        std::string& text() {
            gelesen_ = false;
            abgelegt_ = {};
            return text_;
        }
        void clear() { text().clear(); }
        const std::string& get() const { return text_; }
        bool empty() const { return text_.empty(); }

        /// `lies` makes the value of the text. It is called by the first `lese` after `text()`, and so once for each
        /// time that the text is written, however many fields it numbers.
        template <class Lies>
        std::optional<int> lese(Lies lies) {
            if (!gelesen_) {
                wert_ = lies(text_);
                gelesen_ = true;
            }
            return wert_;
        }

        /// The text as the declaration data keeps it, once it has been noted there; else the text itself.
        std::string_view getAbgelegt() const { return abgelegt_.data() != nullptr ? abgelegt_ : text_; }
        void setAbgelegt(std::string_view abgelegt) { abgelegt_ = abgelegt; }

    private:
        std::string text_;
        std::optional<int> wert_;
        bool gelesen_ = false;
        std::string_view abgelegt_;
    };

    /// The current field as it is written. The strings are reused from field to field.
    struct FeldTexte {
        std::string nr;
        Nummer lfdNr;
        std::string index;
        Nummer usb;
        std::string wert;
        std::string alias;
    };

    static constexpr int BELIEBIG_OFT = 0;

    /// Takes a start tag inside "Jahressteuererklaerung" and outside "Vorsatz"; false when it has no place there.
    virtual bool startFelder(const xercesc::Attributes& attribute) = 0;
    /// Forgets what applied only inside the element that has just ended.
    virtual void endFelder(Element element) = 0;
    /// Whether an element of this name holds a value of the record header.
    virtual bool istVorsatzElement(std::string_view name) const;
    /// Takes the text of an element that ends in the record header; that of a value is checked before.
    virtual void setVorsatzWert(const std::string& text);

    /// Opens the element when the current start tag is its own, unless it is nested in itself or too frequent.
    Lage checkElement(Element erwartet, int maximum) {
        if (element_ == erwartet) {
            oeffne(maximum);
            return Lage::BEGINNT;
        }
        return tracker(erwartet).offen ? Lage::INNERHALB : Lage::AUSSERHALB;
    }
    Tracker& tracker(Element element) { return tracker_[static_cast<std::size_t>(element)]; }

    /// Goes by local names. Those of the XML Schema instance namespace never count as unknown.
    void readAttribute(const xercesc::Attributes& attribute, std::span<Attribut> bekannte,
                       const UnbekanntesAttribut& melde);
    /// The value of an element's only attribute; every other one is warned about.
    std::optional<std::string> readEinzigesAttribut(const xercesc::Attributes& attribute, std::string_view name,
                                                    std::string_view element);
    /// Fails for the first of these attributes of "Feld" that was not given exactly once.
    void verlangeFeldAttribute(std::span<const Attribut> pflicht) const;
    /// Fails for the first of these attributes that is used and was given more than once, in several namespaces.
    void verlangeHoechstensEinmal(std::span<const Attribut> bekannte) const;

    /// The local name of the current start or end tag.
    std::string_view getName() const;
    IPluginLogger* getLogger() const { return kontext_.logger; }
    QIMErklDaten& getDaten() const { return kontext_.daten; }
    FeldTexte& getFeld() { return feld_; }

    /// `ort` is empty or like " in Vorsatz".
    void warneVorElement(std::string_view ort) const;
    /// The pieces as for `logWarning`. Nothing is put together unless warnings are logged.
    template <class... Pieces>
    void warnung(const Pieces&... pieces) const {
        if (isLogged(getLogger(), LEVEL_WARNING)) {
            logWarning(getLogger(), getPosition(), ": ", pieces...);
        }
    }
    [[noreturn]] void fehler(int code, const std::string& text) const;

private:
    /// The source offsets behind the last two start tags, or end tags.
    struct Offsets {
        std::uint64_t aktuell = 0;
        std::uint64_t voriger = 0;

        void merke(std::uint64_t offset) { voriger = std::exchange(aktuell, offset); }
    };

    /// Where the values of one field number go.
    struct Ablage {
        std::string_view name;
        FeldWerte::Spalte* spalte;
    };

    static constexpr auto ANZAHL_ELEMENTE = static_cast<std::size_t>(Element::SONSTIGES);
    static const std::array<std::string_view, ANZAHL_ELEMENTE> ELEMENT_NAMEN;

    void erkenneElement(const XMLCh* localName);
    void oeffne(int maximum);

    // Each takes the current start tag when that is its element's or stands inside it.
    bool startNutzdatenHeader(const xercesc::Attributes& attribute);
    bool startHersteller(const xercesc::Attributes& attribute);
    bool startNutzdaten(const xercesc::Attributes& attribute);
    bool startJahressteuererklaerung(const xercesc::Attributes& attribute);
    bool startVorsatz(const xercesc::Attributes& attribute);
    bool startRueckuebermittlung(const xercesc::Attributes& attribute);
    void startInNutzdatenHeader(const xercesc::Attributes& attribute);

    /// For an element that has no attributes.
    void checkAttribute(const xercesc::Attributes& attribute);
    void readVorsatzAttribute(const xercesc::Attributes& attribute);
    void warneVorAttribut(const std::string& name, std::string_view element) const;

    /// Stores the text of the element that ends, when it is a value.
    void setElementText();
    /// Refuses the value of the element that ends, when it holds an element or was given before.
    void nimmWert();
    /// Stores a value of the record header, which a field may not have given already.
    void nimmVorsatzWert(const VorsatzFeld& feld, const std::string& wert);
    void endFeld();
    void meldeFortschritt();
    void storeFeld();
    int leseIndex(const std::string& text, std::string_view bezeichnung) const;
    Ablage findeAblage();

    /// Appends to `ziel`.
    void transcode(std::u16string_view text, std::string& ziel) const;
    std::string getPosition() const;

    LeseKontext kontext_;
    const xercesc::Locator* locator_ = nullptr;
    Offsets startTags_;
    Offsets endTags_;
    NutzdatenBereich bereich_;
    std::array<Tracker, ANZAHL_ELEMENTE> tracker_;

    Element element_ = Element::SONSTIGES;
    std::string sonstigerName_;
    /// The character data since the last tag, which is all of a value's text, as a value holds no element.
    std::string text_;
    /// Whether the last tag was an end tag: at the next end tag, its element then holds an element.
    bool zuletztEndTag_ = false;
    std::string ungenutzterWert_;
    /// The names of the values given so far. They differ from one header to the other, so that a name tells a value.
    std::vector<std::string> gegebeneWerte_;
    FeldTexte feld_;
    /// By field number; only for the fields that the meta model knows.
    std::unordered_map<std::string, Ablage> ablagen_;
};

}  // namespace dorv::qim2
