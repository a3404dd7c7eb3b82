// The base fixation's exports of a sender's address.

#include <initializer_list>
#include <utility>

#include "comp/dorvqim2/print/fixations/base_fixation.h"
#include "comp/dorvqim2/print/print_log.h"
#include "util/number_text.h"
#include "util/strings.h"

namespace dorv::print2::businesslogic {
namespace {

constexpr std::string_view PREFIX_TELEFON = "absender.prefix.telefonnr";
constexpr std::string_view PREFIX_EMAIL = "absender.prefix.email";

/// Reads fields by the ends of their numbers. One that is missing contributes nothing, not even its blank.
class Felder {
public:
    // Keeps only a reference, so the service has to outlive this object; the exports below hold
    // their ServicePtr in a local for that long. With the prefix "01" the ending "23" reads field
    // "0123"; without a prefix the ending must be the whole number.
    explicit Felder(const DataSetServiceDORVDataImpl& service, std::string prefix = {})
        : service_(service), prefix_(std::move(prefix)) {}

    bool hat(const std::string& feld) const { return finde(feld).has_value(); }
    std::string wert(const std::string& feld) const { return finde(feld).value_or(""); }
    std::string vorLeerzeichen(const std::string& feld) const { return hat(feld) ? wert(feld) + " " : ""; }
    std::string nachLeerzeichen(const std::string& feld) const { return hat(feld) ? " " + wert(feld) : ""; }

    // Only the later fields bring a blank, so a gap among them leaves no double one: "Hauptstr.",
    // nothing and "a" give "Hauptstr. a". When the first field is missing, the text starts with a
    // blank, and trimming is left to the caller.
    std::string zeile(const std::string& erstes, std::initializer_list<std::string> weitere) const {
        std::string text = wert(erstes);
        for (const std::string& feld : weitere) {
            text += nachLeerzeichen(feld);
        }
        return text;
    }

private:
    std::optional<std::string> finde(const std::string& feld) const { return findeFeldwert(service_, prefix_ + feld); }

    const DataSetServiceDORVDataImpl& service_;
    std::string prefix_;
};

struct Anschrift {
    std::string strasse;
    std::string plzOrt;
};

/// The variables of one sender.
class Absender {
public:
    // Number 2 gives names such as "export.absender.2.name". Two senders with the same number
    // share their variables, and the later one replaces the earlier.
    Absender(SimplyTypedMap* ausgabe, int nummer)
        : ausgabe_(ausgabe), stamm_("export.absender." + std::to_string(nummer)) {}

    void setze(const char* endung, std::string text) const {
        ausgabe_->setStringVariable(stamm_ + endung, std::move(text));
    }

    /// An empty `emailFeld` is left out.
    void exportKontakt(FormatFixationExternalClass& fixierung, FormatState* state, const SimplyTypedMap& parameter,
                       const std::string& telefonFeld, const std::string& emailFeld) const {
        // Both field numbers must be whole, because exportDataField knows nothing of the prefix
        // held in `Felder`.
        fixierung.exportDataField(state, telefonFeld, ausgabe_, stamm_ + ".telefonnr", true,
                                  liesText(parameter, PREFIX_TELEFON));
        if (!emailFeld.empty()) {
            fixierung.exportDataField(state, emailFeld, ausgabe_, stamm_ + ".email", true,
                                      liesText(parameter, PREFIX_EMAIL));
        }
    }

private:
    SimplyTypedMap* ausgabe_;
    std::string stamm_;
};

// Kind 0 joins three parts, kinds 1 and 3 take part three alone, and kind 2 takes the whole-name
// field. A kind outside 0 to 3 gives empty text, which the caller treats like a missing name.
std::string liesName(const Felder& felder, int art, const AbsenderNamensfelder& namen) {
    switch (art) {
        case 0:
            return felder.vorLeerzeichen(namen.namensteil1) + felder.zeile(namen.namensteil2, {namen.namensteil3});
        case 1:
        case 3:
            return felder.wert(namen.namensteil3);
        case 2:
            return felder.wert(namen.ganzerName);
        default:
            return "";
    }
}

// Takes the first address whose key field is there: the postcode for the first two, the PO box for
// the third. Addresses are never mixed, so the street of the first is dropped when only the second
// has a postcode. With no key field both lines stay empty.
Anschrift liesAnschrift(const Felder& felder, const AbsenderAdressfelder& erste, const AbsenderAdressfelder& zweite,
                        const AbsenderAdressfelder& dritte) {
    const auto strasse = [&](const AbsenderAdressfelder& adresse) {
        return felder.zeile(adresse.strasse, {adresse.hausnummer, adresse.hausnummerZusatz});
    };
    if (felder.hat(erste.plz)) {
        return {strasse(erste), felder.zeile(erste.plz, {erste.ort})};
    }
    if (felder.hat(zweite.plz)) {
        return {strasse(zweite), felder.zeile(zweite.vorPlz, {zweite.plz, zweite.ort})};
    }
    if (felder.hat(dritte.postfach)) {
        return {"Postfach " + felder.wert(dritte.postfach), felder.zeile(dritte.plz, {dritte.ort})};
    }
    return {};
}

// One street serves three possible postcodes, tried in the order plz, plz2, plz3. The PO box
// counts only when none of them is there, and then takes the place of the street.
Anschrift liesAnschrift(const Felder& felder, const AbsenderFelder& nummern) {
    std::string strasse = felder.wert(nummern.strasse);
    if (felder.hat(nummern.hausnummer)) {
        strasse += " " + util::normalizeNumber(felder.wert(nummern.hausnummer));
    }
    strasse += felder.nachLeerzeichen(nummern.hausnummerZusatz);

    // Used for plz3 and the PO box, which fall back to the ordinary place when they have none of
    // their own.
    const std::string& postfachOrt = felder.hat(nummern.postfachOrt) ? nummern.postfachOrt : nummern.ort;
    if (felder.hat(nummern.plz)) {
        return {strasse, felder.zeile(nummern.plz, {nummern.ort})};
    }
    if (felder.hat(nummern.plz2)) {
        return {strasse, felder.zeile(nummern.plz2, {nummern.ort, nummern.ortZusatz})};
    }
    if (felder.hat(nummern.plz3)) {
        return {strasse, felder.zeile(nummern.plz3, {postfachOrt})};
    }
    if (felder.hat(nummern.postfach)) {
        return {"Postfach " + felder.wert(nummern.postfach), felder.zeile(nummern.postfachPlz, {postfachOrt})};
    }
    return {strasse, ""};
}

}  // namespace

ServicePtr BaseFixation2::getServiceFuerAbsender(FormatState* state) {
    ServicePtr service;
    if (!getDataSetService(state, service)) {
        logFailure("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
    }
    return service;
}

// The name, address and contact fields are endings that `feldPrefix` completes. The heading is
// written before the name is looked at, so a false answer for a missing name leaves the heading
// set, but no name, address or contact.
bool BaseFixation2::exportAbsender(FormatState* state, const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe,
                                   int nummer, const std::string& ueberschrift, int art, const std::string& feldPrefix,
                                   const AbsenderNamensfelder& namen, const AbsenderAdressfelder& adresse1,
                                   const AbsenderAdressfelder& adresse2, const AbsenderAdressfelder& adresse3) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportAbsender");
    const ServicePtr service = getServiceFuerAbsender(state);
    if (!service) {
        return false;
    }
    const Felder werte(*service, feldPrefix);
    const Absender absender(ausgabe, nummer);
    absender.setze(".ueberschrift", ueberschrift);
    const std::string name = liesName(werte, art, namen);
    if (name.empty()) {
        return false;
    }
    absender.setze(".name", util::trim(name));
    const Anschrift anschrift = liesAnschrift(werte, adresse1, adresse2, adresse3);
    if (!anschrift.strasse.empty()) {
        absender.setze(".strasseMitHausNr", util::trim(anschrift.strasse));
    }
    absender.setze(".plzort", util::trim(anschrift.plzOrt));
    // An empty mail ending has to stay empty: with the prefix added it would become the bare
    // prefix, and exportKontakt would no longer leave it out.
    absender.exportKontakt(*this, state, *parameter, feldPrefix + namen.telefon,
                           namen.email.empty() ? "" : feldPrefix + namen.email);
    return true;
}

bool BaseFixation2::exportAbsender(FormatState* state, const SimplyTypedMap* parameter, SimplyTypedMap* ausgabe,
                                   int nummer, const std::string& ueberschrift, const AbsenderFelder& felder) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportAbsender");
    const ServicePtr service = getServiceFuerAbsender(state);
    if (!service) {
        return false;
    }
    const Felder werte(*service);
    // Part one alone does not count as a name. This test comes before the first write, so a false
    // answer leaves the sender's variables as they were.
    if (!werte.hat(felder.nameTeil2) && !werte.hat(felder.nameTeil3)) {
        return false;
    }
    const Absender absender(ausgabe, nummer);
    const std::string name = werte.vorLeerzeichen(felder.nameTeil1) + werte.zeile(felder.nameTeil2, {felder.nameTeil3});
    // Joining can put a blank in front only when part two is missing, and then part three is
    // there: " GmbH" becomes "GmbH". Without part three, the text is taken as it is.
    absender.setze(".name", werte.hat(felder.nameTeil3) ? util::trim(name) : name);
    absender.setze(".ueberschrift", ueberschrift);
    const Anschrift anschrift = liesAnschrift(werte, felder);
    if (!anschrift.strasse.empty()) {
        absender.setze(".strasseMitHausNr", anschrift.strasse);
    }
    absender.setze(".plzort", anschrift.plzOrt);
    absender.exportKontakt(*this, state, *parameter, felder.telefon, felder.email);
    return true;
}

// Does not insist on a name, unlike the two exports above: heading, name, street and place are
// written even when their fields are missing, then as empty text.
void BaseFixation2::exportAbsenderDatenLieferant(FormatState* state, const SimplyTypedMap* parameter,
                                                 SimplyTypedMap* ausgabe, int nummer, const std::string& ueberschrift,
                                                 const DatenLieferantFelder& felder) {
    const auto trace = traceCall("dorv::print2::businesslogic::BaseFixation2::exportAbsenderDatenLieferant");
    const ServicePtr service = getServiceFuerAbsender(state);
    if (!service) {
        return;
    }
    const Felder werte(*service);
    const Absender absender(ausgabe, nummer);
    absender.setze(".ueberschrift", ueberschrift);
    absender.setze(".name", werte.wert(felder.name));
    absender.setze(".strasseMitHausNr", werte.wert(felder.strasse));
    const std::string plz = werte.wert(felder.plz);
    absender.setze(".plzort", (plz.empty() ? "" : plz + " ") + werte.wert(felder.ort));
    // Telephone and mail are written here directly, and only with a value, so that their prefix
    // never stands alone.
    if (const std::string telefon = werte.wert(felder.telefon); !telefon.empty()) {
        absender.setze(".telefonnr", liesText(*parameter, PREFIX_TELEFON) + telefon);
    }
    if (const std::string email = werte.wert(felder.email); !email.empty()) {
        absender.setze(".email", liesText(*parameter, PREFIX_EMAIL) + email);
    }
}

}  // namespace dorv::print2::businesslogic
