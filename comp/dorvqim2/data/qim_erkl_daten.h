#pragma once

// The payload block of a tax declaration: the fields, and what the declaration carries beside them.

#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "comp/dorvqim2/data/qim_daten.h"
#include "comp/dorvqim2/data/vorsatz.h"

namespace dorv::qim2 {

class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class QIMErklDaten final : public QIMDaten {
public:
    QIMErklDaten() : QIMDaten("") {}

    /// The short name, such as "AbsName/1.1".
    std::string getFeldname(const mirdakrules_25_0::IIdentifier& id) override {
        return getKurzname(id, getFeldnummer(id));
    }
    void log(plugin2::iface::IPluginLogger* logger) const override;

    /// Empty when it is absent.
    std::string getVorsatzWert(const VorsatzFeld& feld) const;
    void setVorsatzWert(const VorsatzFeld& feld, const std::string& wert);
    /// False, and nothing changes, when the value is there already.
    bool addVorsatzWert(const VorsatzFeld& feld, const std::string& wert);

    std::string getStNr() const { return getVorsatzWert(vorsatz::ST_NR); }
    std::string getID() const { return getVorsatzWert(vorsatz::ID); }
    std::string getIDEhefrau() const { return getVorsatzWert(vorsatz::ID_EHEFRAU); }
    std::string getZeitraum() const { return getVorsatzWert(vorsatz::ZEITRAUM); }
    std::string getErstelldatum() const { return getVorsatzWert(vorsatz::ERSTELLDATUM); }
    std::string getErstellzeit() const { return getVorsatzWert(vorsatz::ERSTELLZEIT); }
    std::string getAbsName() const { return getVorsatzWert(vorsatz::ABS_NAME); }
    std::string getAbsStr() const { return getVorsatzWert(vorsatz::ABS_STR); }
    std::string getAbsPlz() const { return getVorsatzWert(vorsatz::ABS_PLZ); }
    std::string getAbsOrt() const { return getVorsatzWert(vorsatz::ABS_ORT); }
    std::string getOrdNrArt() const { return getVorsatzWert(vorsatz::ORD_NR_ART); }
    std::string getUnterfallart() const { return getVorsatzWert(vorsatz::UNTERFALLART); }
    std::string getVorgang() const { return getVorsatzWert(vorsatz::VORGANG); }
    /// A case that the tax office does not know yet; the enrichment gives it an order key.
    bool istNeuaufnahme() const { return getOrdNrArt() == "O"; }

    void setStNr(const std::string& wert) { setVorsatzWert(vorsatz::ST_NR, wert); }
    void setID(const std::string& wert) { setVorsatzWert(vorsatz::ID, wert); }
    void setIDEhefrau(const std::string& wert) { setVorsatzWert(vorsatz::ID_EHEFRAU, wert); }
    void setZeitraum(const std::string& wert) { setVorsatzWert(vorsatz::ZEITRAUM, wert); }
    void setErstelldatum(const std::string& wert) { setVorsatzWert(vorsatz::ERSTELLDATUM, wert); }
    void setErstellzeit(const std::string& wert) { setVorsatzWert(vorsatz::ERSTELLZEIT, wert); }
    void setAbsName(const std::string& wert) { setVorsatzWert(vorsatz::ABS_NAME, wert); }
    void setAbsStr(const std::string& wert) { setVorsatzWert(vorsatz::ABS_STR, wert); }
    void setAbsPlz(const std::string& wert) { setVorsatzWert(vorsatz::ABS_PLZ, wert); }
    void setAbsOrt(const std::string& wert) { setVorsatzWert(vorsatz::ABS_ORT, wert); }
    void setOrdNrArt(const std::string& wert) { setVorsatzWert(vorsatz::ORD_NR_ART, wert); }
    void setUnterfallart(const std::string& wert) { setVorsatzWert(vorsatz::UNTERFALLART, wert); }
    void setVorgang(const std::string& wert) { setVorsatzWert(vorsatz::VORGANG, wert); }

    const std::string& getCopyright() const { return copyright_; }
    /// Whether the notice is to be sent back: "ja" or "nein".
    const std::string& getBescheid() const { return bescheid_; }
    const std::string& getArtRueckuebermittlung() const { return artRueckuebermittlung_; }
    /// A secret: it must reach no log and no message.
    const std::string& getSchluesselRueckuebermittlung() const { return schluesselRueckuebermittlung_; }
    const std::string& getAdresseRueckuebermittlung() const { return adresseRueckuebermittlung_; }
    const std::string& getTeleNummer() const { return teleNummer_; }
    /// That of the element "Jahressteuererklaerung".
    const std::string& getVersion() const { return version_; }

    void setCopyright(const std::string& text) { copyright_ = text; }
    void setBescheid(const std::string& text) { bescheid_ = text; }
    void setArtRueckuebermittlung(const std::string& text) { artRueckuebermittlung_ = text; }
    void setSchluesselRueckuebermittlung(const std::string& text) { schluesselRueckuebermittlung_ = text; }
    void setAdresseRueckuebermittlung(const std::string& text) { adresseRueckuebermittlung_ = text; }
    void setTeleNummer(const std::string& text) { teleNummer_ = text; }
    void setVersion(const std::string& text) { version_ = text; }

    /// The sender's own key for a field, which findings quote. A second one throws PrivateKennnummerFehler.
    void addPrivateKennnummer(const mirdakrules_25_0::IIdentifier& id, std::string_view kennnummer);
    /// Empty when there is none.
    std::string getPrivateKennnummer(const mirdakrules_25_0::IIdentifier& id) const;

    /// Notes a field number that the data type does not have although it looks like a path. Findings name it whole:
    /// its last part may be the number of another field.
    void addUnbekanntenPfad(std::string_view nr) { unbekanntePfade_.emplace(nr); }
    /// The last part of a field's path, or the whole of a name that is no field's path.
    std::string getFeldnummer(const mirdakrules_25_0::IIdentifier& id) const;

    /// Notes a field whose sub-area is no number, with the text that stood there, and returns that text as it is kept.
    /// One sub-area applies to any count of fields: given the returned text again, it keeps no further copy.
    std::string_view addNichtParsbarenUntersachbereich(const mirdakrules_25_0::IIdentifier& id,
                                                       std::string_view untersachbereich);
    const std::multimap<QIMIdentifier, std::string_view>& getNichtParsbareUntersachbereiche() const {
        return nichtParsbareUntersachbereiche_;
    }

private:
    std::string copyright_;
    std::string bescheid_;
    std::string artRueckuebermittlung_;
    std::string schluesselRueckuebermittlung_;
    std::string adresseRueckuebermittlung_;
    std::string teleNummer_;
    std::string version_;
    FeldWerte privateKennnummern_;
    /// Into `unlesbareTexte_`, whose texts never move.
    std::multimap<QIMIdentifier, std::string_view> nichtParsbareUntersachbereiche_;
    std::deque<std::string> unlesbareTexte_;
    std::set<std::string, std::less<>> unbekanntePfade_;
};

}  // namespace dorv::qim2
