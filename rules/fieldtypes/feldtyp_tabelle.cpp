/*
 * Maps the name of each predefined field type to its verifier, its error key and two flags, in one
 * constant table. A lookup finds the row, and the verifier is created only when the row's function
 * is called. Of the two lookups, one leaves an unknown name to the caller as null and the other
 * throws.
 */
#include "rules/fieldtypes/feldtyp_tabelle.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "rules/fieldtypes/bank_verifier.h"
#include "rules/fieldtypes/email_verifier.h"
#include "rules/fieldtypes/finanzamt_verifier.h"
#include "rules/fieldtypes/kennnummer_verifier.h"
#include "rules/fieldtypes/kurzdatum_verifier.h"
#include "rules/fieldtypes/steuernummer_verifier.h"
#include "rules/fieldtypes/vat/ustidnr_verifier.h"
#include "rules/formats/fehler_keys.h"
#include "util/latin9.h"

namespace mirdakrules_25_0 {
namespace {

// One shared object per verifier type, built at the first call. The table stores the address of
// this function instead of the object, which lets it be a compile-time constant.
template <typename Verifier>
const IFeldtypVordefiniert& instanz() {
    static const Verifier verifier;
    return verifier;
}

constexpr bool FINANZAMTSDATEN = true;
constexpr bool OBERFLAECHENFORM = true;

// The flags are positional and default to false, so a row can set OBERFLAECHENFORM only after a
// value for FINANZAMTSDATEN. Names must be unique, since the search stops at the first match.
constexpr FeldtypEintrag FELDTYPEN[] = {
    {TYP_IDNR, instanz<IdNrVerifier>, FehlerKey::UNGUELTIGE_ID_NUMMER},
    {TYP_STEUERNUMMER, instanz<SteuernummerVerifier>, FehlerKey::UNGUELTIGE_STEUERNUMMER, FINANZAMTSDATEN,
     OBERFLAECHENFORM},
    {TYP_BUNDESFINANZAMTSNUMMER, instanz<BundesfinanzamtsnummerVerifier>, FehlerKey::UNGUELTIGE_BUNDESFINANZAMTSNUMMER,
     FINANZAMTSDATEN},
    {TYP_LAENDERKUERZEL, instanz<LaenderkuerzelVerifier>, FehlerKey::UNGUELTIGES_LAENDERKUERZEL, FINANZAMTSDATEN},
    {TYP_USTIDNR, instanz<UStIdNrVerifier>, FehlerKey::UNGUELTIGE_UST_ID_NR},
    {TYP_BUNDESSTEUERNUMMER, instanz<BundessteuernummerVerifier>, FehlerKey::UNGUELTIGE_BUNDESSTEUERNUMMER,
     FINANZAMTSDATEN, OBERFLAECHENFORM},
    {TYP_EMAIL, instanz<EMailVerifier>, FehlerKey::UNGUELTIGE_EMAIL},
    {TYP_IBAN, instanz<IBANVerifier>, FehlerKey::UNGUELTIGE_IBAN},
    {TYP_BIC, instanz<BICVerifier>, FehlerKey::UNGUELTIGE_BIC},
    {TYP_DATUM_MMJJ, instanz<DatumMMJJVerifier>, FehlerKey::UNGUELTIGES_DATUM_MMJJ},
    {TYP_DATUM_TTMMJJ, instanz<DatumTTMMJJVerifier>, FehlerKey::UNGUELTIGES_DATUM_TTMMJJ},
    {TYP_DEUTSCHE_USTIDNR, instanz<DeutscheUStIdNrVerifier>, FehlerKey::UNGUELTIGE_DEUTSCHE_UST_ID_NR},
    {TYP_VERFAHRENSKENNUNG, instanz<VerfahrenskennungVerifier>, FehlerKey::UNGUELTIGE_VERFAHRENSKENNUNG},
    {TYP_REGISTRIERUNGSNUMMER, instanz<RegistrierungsnummerVerifier>, FehlerKey::UNGUELTIGE_REGISTRIERUNGSNUMMER},
};

}  // namespace

// The comparison is exact, so "IBAN" is found and "iban" is not. The pointer stays valid for the
// whole run, as the table is static.
const FeldtypEintrag* findeFeldtyp(std::string_view typName) {
    const auto* eintrag = std::find_if(std::begin(FELDTYPEN), std::end(FELDTYPEN),
                                       [typName](const FeldtypEintrag& e) { return e.name == typName; });
    return eintrag == std::end(FELDTYPEN) ? nullptr : eintrag;
}

const FeldtypEintrag& getFeldtypEintrag(std::string_view typName) {
    if (const FeldtypEintrag* eintrag = findeFeldtyp(typName)) {
        return *eintrag;
    }
    throw std::runtime_error("Ungültiger Vordefinierter Typ"_l9);
}

}  // namespace mirdakrules_25_0
