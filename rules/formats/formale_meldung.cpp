#include "rules/formats/formale_meldung.h"

#include "rules/api/daten.h"
#include "rules/api/ergebnis.h"
#include "rules/formats/fehler_lookup.h"
#include "rules/ids/identifier.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

const DefaultFehlerLookup& getLookup(const PruefKontext& kontext) {
    return kontext.istRondModus() ? rondFehlerLookup : defaultFehlerLookup;
}

}  // namespace

std::string getFehlertext(int nummer, const PruefKontext& kontext) {
    return getLookup(kontext).getFehlertext(nummer);
}

std::string getFehlertext(std::string_view key, int fehlerId, const PruefKontext& kontext) {
    return getLookup(kontext).getFehlertext(key, fehlerId);
}

std::string getFeldname(const PruefKontext& kontext) {
    return kontext.getDaten()->getFeldname(*kontext.getIdentifier());
}

std::string ersetzeFeldname(const std::string& vorlage, const PruefKontext& kontext) {
    return replaceAll(vorlage, "<fieldName>", getFeldname(kontext));
}

std::string ersetzeFeldPlatzhalter(const std::string& vorlage, const PruefKontext& kontext) {
    return replaceAll(replaceAll(vorlage, "$Feld.Wert$", kontext.getWert()), "$Feld$",
                      "$" + getFeldname(kontext) + "$");
}

int meldeFormalenFehler(std::string_view key, const std::string& vorlage, const PruefKontext& kontext) {
    return meldeFehler(kontext.getErgebnis(), key, kontext.getIdentifier(), ersetzeFeldname(vorlage, kontext),
                       kontext.istNurHinweise());
}

int meldeFormalenFehler(std::string_view key, int nummer, const PruefKontext& kontext,
                        std::initializer_list<Platzhalter> platzhalter) {
    std::string text = getFehlertext(nummer, kontext);
    for (const Platzhalter& einer : platzhalter) {
        text = replaceAll(std::move(text), einer.name, einer.wert);
    }
    return meldeFormalenFehler(key, text, kontext);
}

int meldeFehler(IErgebnis* ergebnis, std::string_view key, const IIdentifier* identifier, const std::string& text,
                bool nurHinweise) {
    if (!nurHinweise) {
        ergebnis->fuegeFehlerEin(FORMALE_PRUEFUNG, std::string(key), identifier->clone(), identifier->clone(), text,
                                 WERT_FEHLER);
    }
    return key == FehlerKey::TEST_ID_NUMMER ? FORMAL_TESTWERT : FORMAL_UNGUELTIG;
}

int pruefeTextlaenge(const PruefKontext& kontext, int minLaenge, int maxLaenge) {
    const auto laenge = std::ssize(kontext.getWert());
    if (laenge < minLaenge) {
        return meldeFormalenFehler(FehlerKey::STRING_ZU_KURZ, FehlerNummer::TEXT_ZU_KURZ, kontext,
                                   {{"<minLength>", std::to_string(minLaenge)}});
    }
    if (maxLaenge > 0 && laenge > maxLaenge) {
        return meldeFormalenFehler(FehlerKey::STRING_ZU_LANG, FehlerNummer::TEXT_ZU_LANG, kontext,
                                   {{"<maxLength>", std::to_string(maxLaenge)}});
    }
    return FORMAL_GUELTIG;
}

}  // namespace mirdakrules_25_0
