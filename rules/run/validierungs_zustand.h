#pragma once

// The state of one validation run. The formal pass fills it, and the rules then ask it, never the data, for values,
// presence and bounds:
//
//     zustand.setzeWert(feld, id, wert);  // or markiereUngueltig(id), for each value
//     zustand.uebernehmeWerte();
//     zustand.uebernehmeUngueltige();
//
// What goes in carries the declaration's sub-area numbers; what is asked afterwards the running ones (see UsbRegister).

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/api/applikations_bed.h"
#include "rules/ids/identifier.h"
#include "rules/ids/index_verzeichnis.h"
#include "rules/meta/meta_data_validierung.h"
#include "rules/run/usb_register.h"
#include "rules/run/wert_speicher.h"

namespace mirdakrules_25_0 {

class ValidierungsZustand {
public:
    explicit ValidierungsZustand(const IMetaDataValidierung* meta);

    const IMetaDataValidierung* getMeta() const { return meta_; }
    UsbRegister& getUsbRegister() { return usbRegister_; }

    // What the caller handed to the run. Nothing that these point to is owned.

    void setDaten(IDaten* daten) { daten_ = daten; }
    IDaten* getDaten() const { return daten_; }
    void setApplikationsBedingungen(const ApplikationsBedingungen& bedingungen) { bedingungen_ = bedingungen; }
    /// Null for an unknown name.
    IApplikationsBed* getApplikationsBedingung(const std::string& name) const;
    void setTeilpruefungsFelder(const IdentifierMenge& felder) { teilpruefungsFelder_ = felder; }
    const IdentifierMenge& getTeilpruefungsFelder() const { return teilpruefungsFelder_; }

    // The formal pass

    /// Accepts a value whose position fits the field. A later value at the same position replaces the earlier.
    /// The text is not copied: it is the data's own, which outlive the run.
    void setzeWert(const MetaFeld& feld, const IIdentifier& id, std::string_view wert);
    /// The same for a value that the formal pass has changed. Both texts are copied.
    void setzeWert(const MetaFeld& feld, const IIdentifier& id, std::string_view anzeigeWert, std::string_view wert) {
        setzeWert(feld, id, werte_.merkeText(wert, anzeigeWert));
    }
    /// For a value whose position fits its field, but which failed a test.
    void markiereUngueltig(const IIdentifier& id) { ungueltig_.emplace(id); }
    void markiereUnbekannt(const IIdentifier& id) { unbekannteFelder_.try_emplace(id.getName(), id); }
    /// For each unknown name, the first identifier that was met.
    const std::map<std::string, IdentifierImpl>& getUnbekannteFelder() const { return unbekannteFelder_; }

    /// Once, after the last value: renumbers the accepted values and derives bounds and presence from them.
    void uebernehmeWerte();
    /// Once, after `uebernehmeWerte`: makes the invalid values not evaluable. They raise no bound.
    void uebernehmeUngueltige();

    // A partial check

    void setRelevanteIdentifier(std::set<IdentifierImpl> relevante) { relevanteIdentifier_ = std::move(relevante); }
    const std::set<IdentifierImpl>& getRelevanteIdentifier() const { return relevanteIdentifier_; }
    void merkeTeilpruefungsFeld(const IIdentifier& id);
    const MusterJeFeld& getRelevanteJeFeld() const { return relevanteJeFeld_; }
    void setTeilpruefung(bool teilpruefung) { teilpruefung_ = teilpruefung; }
    /// Whether the check covers only some of the sub-areas.
    bool istTeilpruefung() const { return teilpruefung_; }

    // Values

    Spalte getSpalte(const MetaFeld& feld, const Indizes& position) const { return werte_.getSpalte(feld, position); }
    bool istVorhanden(const IIdentifier& id) const { return findeWert(id) != nullptr; }
    bool istNichtAuswertbar(const IIdentifier& id) const;
    /// Empty when there is no value.
    std::string_view getWert(const IIdentifier& id) const;
    std::string_view getAnzeigeWert(const IIdentifier& id) const;
    /// The invalid values as the data named them. The identifiers belong to the state.
    IdentifierMenge getIdentifierListe() const;

    // Forms. One is present through an accepted value; a form without sub-areas lies in sub-area -2.

    bool hatEintraege(const MetaContainer& formular) const { return !getAlleLaufendenNummern(formular).empty(); }
    /// The running form numbers that are present in one sub-area, ascending.
    std::span<const int> getLaufendeNummern(const MetaContainer& formular, int usb) const;
    /// Those that are present in any sub-area.
    std::span<const int> getAlleLaufendenNummern(const MetaContainer& formular) const;
    int getIndexWert(const MetaContainer& formular, int usb) const;

    // Bounds, over all accepted values of the declaration

    int getAnzahlBeteiligte() const;
    /// For a position: 0 is the sub-area, 1 the running form number.
    int getMaxIndex(std::size_t position) const { return position == 0 ? maxUsb_ : getMaxIndexEbene(position - 1); }
    /// For an index level above the rows: 0 is the running form number.
    int getMaxIndexEbene(std::size_t ebene) const;
    int getMaxZeilenIndex() const { return maxZeile_; }
    /// Built when first asked for, since only references of more than a hundred positions need it.
    const IndexVerzeichnis& getIndexGrenzen() const;

    bool hatUngueltigeUsbIndexFelder() const { return usbRegister_.hatUngueltigeUsbIndexFelder(); }
    IdentifierImpl getBerichtsIdentifier(const IIdentifier& feld) const {
        return usbRegister_.getBerichtsIdentifier(feld);
    }

private:
    struct Vordruck {
        /// By running sub-area number; a form without sub-areas has its one entry at 0.
        std::vector<Indizes> nummernJeUsb;
        Indizes nummern;
    };

    void registriere(const MetaFeld& feld, int usb, std::span<const int> indizes);
    Spalte getSpalte(const IIdentifier& id) const;
    const Wert* findeWert(const IIdentifier& id) const;

    const IMetaDataValidierung* meta_;
    IDaten* daten_ = nullptr;
    ApplikationsBedingungen bedingungen_;

    UsbRegister usbRegister_;
    WertSpeicher werte_;
    std::set<IdentifierImpl> ungueltig_;
    std::map<std::string, IdentifierImpl> unbekannteFelder_;

    std::vector<Vordruck> vordrucke_;
    int maxUsb_ = 0;
    std::vector<int> maxIndexJeEbene_;
    int maxZeile_ = 0;
    mutable std::optional<IndexVerzeichnis> indexVerzeichnis_;

    IdentifierMenge teilpruefungsFelder_;
    std::set<IdentifierImpl> relevanteIdentifier_;
    MusterJeFeld relevanteJeFeld_;
    bool teilpruefung_ = false;
};

}  // namespace mirdakrules_25_0
