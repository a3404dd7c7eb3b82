/*
 * Adapts the host's processing environment to the interface through which the rules engine asks
 * about tax numbers. Three small classes hold copied answers, and DefdatenSteuernummerImpl owns
 * one of each and hands out pointers to them. Such a pointer lives as long as that object and
 * shows the latest answer: after getFormatierung(1) and getFormatierung(2), both pointers lead to
 * the layout of state 2. As const operations write to these members, two threads must not share
 * one object.
 */
#pragma once

// Answers the rules engine's questions about tax offices from the host. Nothing is cached: each call asks the host and
// overwrites the answer that the same operation gave before.
//
//     const DefdatenSteuernummerImpl defdaten(context.getEnvironment());  // for the validation mode of one run

#include <string>
#include <vector>

#include "comp/dorvqim2/taxoffice/finanzamtsdaten.h"
#include "host/plugin2/environment.h"
#include "rules/api/defdaten_steuernummer.h"

namespace dorv::qim2 {

// A copy of the host's layout, which lets fuelle release the host's own object. The text getters
// return references to members, so a later fuelle changes what a kept reference shows.
class FormatierungImpl final : public mirdakrules_25_0::IFormatierung {
public:
    /// Empty when the host has no layout for the state.
    void fuelle(int bundesland, plugin2::iface::IProcessingEnvironment& environment);

    int getStellenMittelteil() const override { return stellenMittelteil_; }
    int getStellenFinanzamtsteil() const override { return stellenFinanzamtsteil_; }
    int getDritteZahl() const override { return dritteZahl_; }
    int getStellenEndteil() const override { return stellenEndteil_; }
    const std::string& getPraefix() const override { return praefix_; }
    const std::string& getTrenner1() const override { return trenner1_; }
    const std::string& getTrenner2() const override { return trenner2_; }
    const std::string& getTrenner3() const override { return trenner3_; }

private:
    int stellenMittelteil_ = 0;
    int stellenFinanzamtsteil_ = 0;
    int dritteZahl_ = 0;
    int stellenEndteil_ = 0;
    std::string praefix_;
    std::string trenner1_;
    std::string trenner2_;
    std::string trenner3_;
};

// The factors and summands are passed on just as the host gives them; their lengths are not
// compared here.
class PruefziffernverfahrenDefinitionImpl final : public mirdakrules_25_0::IPruefziffernverfahrenDefinition {
public:
    /// Empty when the host has no procedure for the office.
    void fuelle(int bundesland, int finanzamt, int mittelteil, plugin2::iface::IProcessingEnvironment& environment);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getFaktoren() const override { return faktoren_; }
    const std::vector<int>& getSummanden() const override { return summanden_; }

private:
    std::string name_;
    std::vector<int> faktoren_;
    std::vector<int> summanden_;
};

// Holds a whole Finanzamtsdaten instead of single texts, because the host writes into that record
// itself. The getters only forward to it.
class FinanzamtAdresseImpl final : public mirdakrules_25_0::IFinanzamtAdresse {
public:
    /// Empty when the host does not know the office.
    void fuelle(int finanzamt, plugin2::iface::IProcessingEnvironment& environment);

    const std::string& getAdresszeile1() const override { return amt_.getAdresszeile1(); }
    const std::string& getAdresszeile2() const override { return amt_.getAdresszeile2(); }
    const std::string& getAdresszeile3() const override { return amt_.getAdresszeile3(); }
    const std::string& getName() const override { return amt_.getName(); }

private:
    Finanzamtsdaten amt_;
};

class DefdatenSteuernummerImpl final : public mirdakrules_25_0::IDefdatenSteuernummer {
public:
    // The environment is neither owned nor checked: it must not be null and must outlive this
    // object.
    explicit DefdatenSteuernummerImpl(plugin2::iface::IProcessingEnvironment* environment)
        : environment_(environment) {}

    const mirdakrules_25_0::IFormatierung* getFormatierung(int bundeslandnummer) const override;
    bool istBundesfinanzamtsnummerGueltig(int bundesfinanzamtsnummer) const override;
    const mirdakrules_25_0::IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int bundeslandnummer,
                                                                                       int bundesfinanzamtsnummer,
                                                                                       int mittelteil) const override;
    const mirdakrules_25_0::IFinanzamtAdresse* getFinanzamtAdresse(int bundesfinanzamtsnummer) const override;
    // Returned by value, so unlike the pointers it is not touched by a later call.
    std::string getEmpfaenger(int bundeslandnummer) const override;
    const mirdakrules_25_0::Ausschlussmuster& getAusschlussmuster(int bundeslandnummer) const override;
    bool istLaenderkuerzelGueltig(const std::string& laenderkuerzel) const override;

private:
    plugin2::iface::IProcessingEnvironment* environment_;
    // Mutable because the interface's operations are const, yet have to leave their answer
    // somewhere. Each of these operations has a member of its own, so asking for an address does
    // not disturb a layout that is still in use.
    mutable mirdakrules_25_0::Ausschlussmuster ausschlussmuster_;
    mutable FormatierungImpl formatierung_;
    mutable FinanzamtAdresseImpl adresse_;
    mutable PruefziffernverfahrenDefinitionImpl verfahren_;
};

}  // namespace dorv::qim2
