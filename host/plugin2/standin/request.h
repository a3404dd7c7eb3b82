#pragma once

// One declaration on its way through a plug-in, with what the caller asked for.
//
//     ProcessingData data(xml);
//     data.flags.authentifiziert = true;
//     service.readKds(data, nullptr);

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/plugin2/factories.h"
#include "host/plugin2/processing_data.h"

namespace dorv::standin {

namespace iface = plugin2::iface;

/// The flags are also the request's check options, which a plug-in finds only while a Factories object lives.
struct Flags : iface::IFlagSource, iface::IPruefOptionen {
    std::string kennung;
    std::string vorgang;
    bool authentifiziert = false;
    bool fehler = true;
    bool hinweise = false;
    bool erfolgsdatenA = true;
    bool erfolgsdatenB = false;
    bool testfall = false;
    bool ersteSeiteDruck = false;

    std::string herstellerId;
    std::string dateinamensteil;
    std::string uebermittlungszeitpunkt;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    std::string fusstext;
    bool vorschau = false;

    // Set by the plug-in.
    std::string empfaenger;
    std::string empfaengerId;

    std::string getKennung() const override { return kennung; }
    std::string getVorgang() const override { return vorgang; }
    bool isAuthentifiziert() const override { return authentifiziert; }
    bool mitFehlern() const override { return fehler; }
    bool mitHinweisen() const override { return hinweise; }
    bool mitErfolgsdatenA() const override { return erfolgsdatenA; }
    bool mitErfolgsdatenB() const override { return erfolgsdatenB; }
    bool istTestfall() const override { return testfall; }
    bool istErsteSeiteDruck() const override { return ersteSeiteDruck; }
    void setEmpfaenger(const std::string& text) override { empfaenger = text; }
    void setEmpfaengerId(const std::string& text) override { empfaengerId = text; }
    std::string getHerstellerId() const override { return herstellerId; }
    std::string getDateinamensteil() const override { return dateinamensteil; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getHashcode() const override { return hashcode; }
    std::string getVersandart() const override { return versandart; }
    std::string getFusstext() const override { return fusstext; }
    bool isVorschau() const override { return vorschau; }
};

/// Owns the payload, whose code is the plug-in's: destroy it before the plug-in is unloaded.
class ProcessingData : public iface::IProcessingData {
public:
    explicit ProcessingData(std::string xml = {}) : xml_(std::move(xml)) {}

    const std::string& getXml() const override { return xml_; }
    iface::IFlagSource* getFlagSource() override { return &flags; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(iface::INutzdaten* nutzdaten) override { nutzdaten_.reset(nutzdaten); }
    void setNutzdatenBereich(const std::pair<const char*, unsigned>* bereich) override {
        nutzdatenBereich_ = {bereich->first, bereich->second};
    }
    void setNdsXml(std::string xml) override { ndsXml_ = std::move(xml); }

    std::string_view getNutzdatenBereich() const { return nutzdatenBereich_; }
    const std::string& getNdsXml() const { return ndsXml_; }

    Flags flags;

private:
    const std::string xml_;
    std::unique_ptr<iface::INutzdaten> nutzdaten_;
    std::string_view nutzdatenBereich_;
    std::string ndsXml_;
};

}  // namespace dorv::standin
