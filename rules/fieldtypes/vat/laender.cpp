#include "rules/fieldtypes/vat/laender.h"

#include <array>
#include <optional>

#include "rules/fieldtypes/pruefziffern.h"
#include "rules/formats/datum_texte.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

bool liegtIn(std::string_view text, int von, int bis) {
    const auto zahl = leseInt(text);
    return zahl && *zahl >= von && *zahl <= bis;
}

bool istNichtNull(std::string_view text) {
    return leseInt(text).value_or(0) != 0;
}

std::optional<int> stelleIn(std::string_view alphabet, char zeichen) {
    const std::size_t stelle = alphabet.find(zeichen);
    return stelle == std::string_view::npos ? std::nullopt : std::optional(static_cast<int>(stelle));
}

/// The second weights are used only where the first leave a remainder of 10, which is no digit.
int zweistufigModulo11(const Ziffern& d, std::initializer_list<int> erste, std::initializer_list<int> zweite) {
    const int rest = gewichteteSumme(d, erste) % 11;
    return rest != 10 ? rest : gewichteteSumme(d, zweite) % 11 % 10;
}

bool pruefeDatum(std::string_view format, std::string_view text) {
    return istGueltigesDatum(text, format);
}

/// For a number that begins with year, month and day, but encodes more than the month in its two digits.
bool istGeburtsdatum(std::string_view nummer, int monat) {
    const std::string monatText = (monat < 10 ? "0" : "") + std::to_string(monat);
    return pruefeDatum("yyMMdd", std::string(nummer.substr(0, 6)).replace(2, 2, monatText));
}

template <char... ZEICHEN>
struct UstIdNrValidatorBase : IUstIdNrValidator {
    static constexpr char KUERZEL[] = {ZEICHEN..., '\0'};

    std::string getLaenderkuerzel() const override { return KUERZEL; }
};

struct AustriaValidator : UstIdNrValidatorBase<'A', 'T'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = rest.starts_with('U') ? getZiffern(rest.substr(1), 8) : Ziffern();
        if (d.empty()) {
            return false;
        }
        const int verdoppelte = quersummeDoppelt(d[1]) + quersummeDoppelt(d[3]) + quersummeDoppelt(d[5]);
        return ergaenzung(d[0] + d[2] + d[4] + d[6] + verdoppelte + 4, 10) == d[7];
    }
};

struct BelgienValidator : UstIdNrValidatorBase<'B', 'E'> {
    bool validate(std::string_view rest) const override {
        const bool alteForm = rest.size() == 9 && liegtIn(rest.substr(0, 1), 2, 9);
        const bool neueForm = rest.size() == 10 && rest[0] == '0' && liegtIn(rest.substr(1, 1), 1, 9);
        if (!alteForm && !neueForm) {
            return false;
        }
        const auto stamm = leseInt(rest.substr(0, rest.size() - 2));
        return stamm && leseInt(rest.substr(rest.size() - 2)) == 97 - *stamm % 97;
    }
};

struct BritannienValidator : UstIdNrValidatorBase<'G', 'B'> {
    bool validate(std::string_view rest) const override {
        switch (rest.size()) {
            case 5:
                return istBehoerde(rest);
            case 9:
                return istUnternehmen(rest);
            case 12:
                return istNichtNull(rest.substr(9)) && istUnternehmen(rest.substr(0, 9));
            default:
                return false;
        }
    }

    static bool istBehoerde(std::string_view rest) {
        const auto nummer = leseInt(rest.substr(2));
        return nummer && rest.starts_with(*nummer < 500 ? "GD" : "HA");
    }

    static bool istUnternehmen(std::string_view rest) {
        const Ziffern d = getZiffern(rest);
        if (d.empty() || !istNichtNull(rest)) {
            return false;
        }
        const int summe = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
        const std::string_view stamm = rest.substr(0, 7);
        if (summe % 97 == 0) {
            return !liegtIn(stamm, 100'000, 999'999) && !liegtIn(stamm, 9'490'001, 9'700'000) &&
                   !liegtIn(stamm, 9'990'001, 9'999'999);
        }
        return (summe + 55) % 97 == 0 && !liegtIn(stamm, 1, 1'000'000);
    }
};

struct BulgarienValidator : UstIdNrValidatorBase<'B', 'G'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest);
        if (d.size() == 9) {
            return zweistufigModulo11(d, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 10}) == d[8];
        }
        return d.size() == 10 && (istPerson(rest, d) || istAuslaender(d) || istSonstige(d));
    }

    static bool istPerson(std::string_view rest, const Ziffern& d) {
        // 20 or 40 on top of the month tell the century.
        const int monat = 10 * d[2] + d[3];
        return monat < 60 && istGeburtsdatum(rest, monat % 20) &&
               gewichteteSumme(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10 == d[9];
    }

    static bool istAuslaender(const Ziffern& d) {
        return gewichteteSumme(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == d[9];
    }

    static bool istSonstige(const Ziffern& d) {
        return ergaenzung(gewichteteSumme(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}), 11) == d[9];
    }
};

struct DaenemarkValidator : UstIdNrValidatorBase<'D', 'K'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest, 8);
        return !d.empty() && d[0] != 0 && gewichteteSumme(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
    }
};

struct DeutschlandValidator : UstIdNrValidatorBase<'D', 'E'> {
    bool validate(std::string_view rest) const override {
        return !rest.starts_with('0') && istMod1110Gueltig(getZiffern(rest, 9));
    }
};

struct EstlandValidator : UstIdNrValidatorBase<'E', 'E'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest, 9);
        return !d.empty() && rest.starts_with("10") &&
               ergaenzung(gewichteteSumme(d, {3, 7, 1, 3, 7, 1, 3, 7}), 10) == d[8];
    }
};

struct FinnlandValidator : UstIdNrValidatorBase<'F', 'I'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest, 8);
        return !d.empty() && ergaenzung(gewichteteSumme(d, {7, 9, 10, 5, 8, 4, 2}), 11) == d[7];
    }
};

/// A key of two characters, then the company's number.
struct FrankreichValidator : UstIdNrValidatorBase<'F', 'R'> {
    bool validate(std::string_view rest) const override {
        return rest.size() == 11 && (passtZiffernschluessel(rest) || passtBuchstabenschluessel(rest));
    }

    static bool passtZiffernschluessel(std::string_view rest) {
        const Ziffern firma = getZiffern(rest.substr(2));
        return !firma.empty() && leseInt(rest.substr(0, 2)) == (restModulo(firma, 97) * 100 + 12) % 97;
    }

    static bool passtBuchstabenschluessel(std::string_view rest) {
        constexpr std::string_view ZEICHEN = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
        const auto erstes = stelleIn(ZEICHEN, rest[0]);
        const auto zweites = stelleIn(ZEICHEN, rest[1]);
        const auto firma = leseInt(rest.substr(2));
        if (!erstes || !zweites || !firma || nurZiffern(rest.substr(0, 2))) {
            return false;
        }
        const int schluessel = istZiffer(rest[0]) ? 24 * *erstes + *zweites - 10 : 34 * *erstes + *zweites - 100;
        return (*firma + schluessel / 11 + 1) % 11 == schluessel % 11;
    }
};

struct GriechenlandValidator : UstIdNrValidatorBase<'E', 'L'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest, 9);
        return !d.empty() && gewichteteSumme(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == d[8];
    }
};

struct IrlandValidator : UstIdNrValidatorBase<'I', 'E'> {
    bool validate(std::string_view rest) const override {
        if (rest.size() == 8 && istBuchstabe(rest[1])) {
            return passt('0' + std::string(rest.substr(2, 5)) + rest[0], 0, rest[7]);
        }
        if (rest.size() == 9) {
            return rest[8] >= 'A' && rest[8] <= 'I' && passt(rest.substr(0, 7), rest[8] - 'A' + 1, rest[7]);
        }
        return rest.size() == 8 && passt(rest.substr(0, 7), 0, rest[7]);
    }

    static bool passt(std::string_view ziffern, int zusatz, char pruefbuchstabe) {
        const Ziffern d = getZiffern(ziffern);
        return !d.empty() && stelleIn("WABCDEFGHIJKLMNOPQRSTUV", pruefbuchstabe) ==
                                 (gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) + 9 * zusatz) % 23;
    }
};

struct ItalienValidator : UstIdNrValidatorBase<'I', 'T'> {
    bool validate(std::string_view rest) const override {
        if (!istLuhnGueltig(getZiffern(rest, 11))) {
            return false;
        }
        const std::string_view amt = rest.substr(7, 3);
        return liegtIn(amt, 1, 100) || amt == "120" || amt == "121" || amt == "888" || amt == "999";
    }
};

struct KroatienValidator : UstIdNrValidatorBase<'H', 'R'> {
    bool validate(std::string_view rest) const override { return istMod1110Gueltig(getZiffern(rest, 11)); }
};

struct LettlandValidator : UstIdNrValidatorBase<'L', 'V'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest, 11);
        // A company's check digit, with weight 1, brings the sum to 3 modulo 11. For the remainder m of the first ten
        // that is the digit 3 - m, or 14 - m where m is above 4; for m = 4 it would be 10, so no digit passes.
        // A person's number begins with the date of birth and has no check digit.
        return !d.empty() && (gewichteteSumme(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6, 1}) % 11 == 3 ||
                              pruefeDatum("ddMMyy", rest.substr(0, 6)));
    }
};

struct LitauenValidator : UstIdNrValidatorBase<'L', 'T'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest);
        if (d.size() == 9) {
            return d[7] == 1 && zweistufigModulo11(d, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 1}) == d[8];
        }
        return d.size() == 12 && d[10] == 1 &&
               zweistufigModulo11(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) == d[11];
    }
};

struct LuxemburgValidator : UstIdNrValidatorBase<'L', 'U'> {
    bool validate(std::string_view rest) const override {
        const auto stamm = leseInt(rest.substr(0, 6));
        return rest.size() == 8 && stamm && leseInt(rest.substr(6)) == *stamm % 89;
    }
};

struct MaltaValidator : UstIdNrValidatorBase<'M', 'T'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest.substr(0, 6));
        return rest.size() == 8 && !d.empty() && liegtIn(rest.substr(0, 6), 100'001, 999'999) &&
               leseInt(rest.substr(6)) == 37 - gewichteteSumme(d, {3, 4, 6, 7, 8, 9}) % 37;
    }
};

struct NiederlandeValidator : UstIdNrValidatorBase<'N', 'L'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest.substr(0, 9));
        return rest.size() == 12 && rest[9] == 'B' && istNichtNull(rest.substr(10)) && !d.empty() &&
               gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11 == d[8];
    }
};

struct PolenValidator : UstIdNrValidatorBase<'P', 'L'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest, 10);
        return !d.empty() && gewichteteSumme(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11 == d[9];
    }
};

struct PortugalValidator : UstIdNrValidatorBase<'P', 'T'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest, 9);
        return !d.empty() && ergaenzung(gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}), 11) % 10 == d[8];
    }
};

struct RumaenienValidator : UstIdNrValidatorBase<'R', 'O'> {
    bool validate(std::string_view rest) const override {
        if (rest.size() < 5 || rest.size() > 10) {
            return false;
        }
        const Ziffern d = getZiffern(std::string(10 - rest.size(), '0').append(rest));
        return !d.empty() && 10 * gewichteteSumme(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10 == d[9];
    }
};

struct SchwedenValidator : UstIdNrValidatorBase<'S', 'E'> {
    bool validate(std::string_view rest) const override {
        return rest.size() == 12 && istLuhnGueltig(getZiffern(rest.substr(0, 10))) && liegtIn(rest.substr(10), 1, 94);
    }
};

struct SlowakeiValidator : UstIdNrValidatorBase<'S', 'K'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest, 10);
        return !d.empty() && d[0] != 0 && stelleIn("234789", rest[2]) && restModulo(d, 11) == 0;
    }
};

struct SlowenienValidator : UstIdNrValidatorBase<'S', 'I'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest, 8);
        if (d.empty() || d[0] == 0) {
            return false;
        }
        const int fehlend = ergaenzung(gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}), 11);
        return fehlend != 0 && fehlend % 10 == d[7];
    }
};

struct SpanienValidator : UstIdNrValidatorBase<'E', 'S'> {
    bool validate(std::string_view rest) const override {
        if (rest.size() != 9 || !nurZiffern(rest.substr(1, 7))) {
            return false;
        }
        if (!istBuchstabe(rest.back())) {
            return stelleIn("ABCDEFGHJUV", rest.front()) && istLuhnGueltig(getZiffern(rest.substr(1)));
        }
        return stelleIn("ABCDEFGHNPQRSW", rest.front()) ? istKoerperschaft(rest) : istPerson(rest);
    }

    /// Luhn's check digit is written as a letter. The letter is the r-th of the alphabet, for r = 10 - S mod 10 from 1
    /// to 10 over the Luhn sum S of the seven digits; the check digit is r mod 10, so "J" stands for 0, "A" to "I" for
    /// 1 to 9, and Luhn's test over the seven digits and that one holds exactly when the letter is right.
    static bool istKoerperschaft(std::string_view rest) {
        const auto pruefziffer = stelleIn("JABCDEFGHI", rest.back());
        return pruefziffer && istLuhnGueltig(getZiffern(std::string(rest.substr(1, 7)) + std::to_string(*pruefziffer)));
    }

    static bool istPerson(std::string_view rest) {
        std::string nummer(rest.substr(0, 8));
        // A leading letter stands for a digit: K, L, M and X for 0, so that the number is that of the digits after it,
        // Y for 1 and Z for 2. The letter at the end is the one for the number's remainder modulo 23.
        if (const auto stelle = stelleIn("KLMXYZ", nummer.front())) {
            nummer.front() = "000012"[*stelle];
        }
        const Ziffern d = getZiffern(nummer);
        return !d.empty() && stelleIn("TRWAGMYFPDXBNJZSQVHLCKE", rest.back()) == restModulo(d, 23);
    }
};

struct TschechienValidator : UstIdNrValidatorBase<'C', 'Z'> {
    bool validate(std::string_view rest) const override {
        switch (rest.size()) {
            case 8:
                return istUnternehmen(getZiffern(rest));
            case 9:
                return istAlteGeburtsnummer(rest) || istSondernummer(getZiffern(rest));
            case 10:
                return istGeburtsnummer(rest);
            default:
                return false;
        }
    }

    static int kontrollzahl(std::span<const int> d) { return 11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11; }

    static bool istUnternehmen(const Ziffern& d) { return !d.empty() && d[0] != 9 && kontrollzahl(d) % 10 == d[7]; }

    /// The check digit is 9 - k for a control number k of 1 to 9, and 9 or 8 for 10 or 11: (19 - k) mod 10 in one.
    static bool istSondernummer(const Ziffern& d) {
        return !d.empty() && d[0] == 6 && (19 - kontrollzahl(std::span(d).subspan(1))) % 10 == d[8];
    }

    /// Issued up to 1953, without a check digit.
    static bool istAlteGeburtsnummer(std::string_view rest) {
        return liegtIn(rest.substr(0, 2), 0, 53) && leseInt(rest.substr(6)) && beginntMitGeburtsdatum(rest);
    }

    static bool istGeburtsnummer(std::string_view rest) {
        const Ziffern d = getZiffern(rest);
        const bool inDerZukunft = liegtIn(rest.substr(0, 2), getAktuellesJahr() % 100 + 1, 53);
        return !d.empty() && restModulo(d, 11) == 0 && !inDerZukunft && beginntMitGeburtsdatum(rest);
    }

    /// Women have 50 on top of the month.
    static bool beginntMitGeburtsdatum(std::string_view rest) {
        const auto monat = leseInt(rest.substr(2, 2));
        return monat && istGeburtsdatum(rest, *monat > 12 ? *monat - 50 : *monat);
    }
};

struct UngarnValidator : UstIdNrValidatorBase<'H', 'U'> {
    bool validate(std::string_view rest) const override {
        const Ziffern d = getZiffern(rest, 8);
        return !d.empty() && ergaenzung(gewichteteSumme(d, {9, 7, 3, 1, 9, 7, 3}), 10) == d[7];
    }
};

struct ZypernValidator : UstIdNrValidatorBase<'C', 'Y'> {
    bool validate(std::string_view rest) const override {
        constexpr std::array ERSATZ{1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
        const Ziffern d = getZiffern(rest.substr(0, 8));
        if (rest.size() != 9 || d.empty() || rest.starts_with("12")) {
            return false;
        }
        const int summe = ERSATZ[d[0]] + d[1] + ERSATZ[d[2]] + d[3] + ERSATZ[d[4]] + d[5] + ERSATZ[d[6]] + d[7];
        return rest[8] == 'A' + summe % 26;
    }
};

template <typename Validator>
constexpr UstIdNrLand land() {
    return {Validator::KUERZEL, []() -> std::unique_ptr<IUstIdNrValidator> { return std::make_unique<Validator>(); }};
}

constexpr UstIdNrLand LAENDER[] = {
    land<AustriaValidator>(),    land<BelgienValidator>(),      land<BritannienValidator>(), land<BulgarienValidator>(),
    land<DaenemarkValidator>(),  land<DeutschlandValidator>(),  land<EstlandValidator>(),    land<FinnlandValidator>(),
    land<FrankreichValidator>(), land<GriechenlandValidator>(), land<IrlandValidator>(),     land<ItalienValidator>(),
    land<KroatienValidator>(),   land<LettlandValidator>(),     land<LitauenValidator>(),    land<LuxemburgValidator>(),
    land<MaltaValidator>(),      land<NiederlandeValidator>(),  land<PolenValidator>(),      land<PortugalValidator>(),
    land<RumaenienValidator>(),  land<SchwedenValidator>(),     land<SlowakeiValidator>(),   land<SlowenienValidator>(),
    land<SpanienValidator>(),    land<TschechienValidator>(),   land<UngarnValidator>(),     land<ZypernValidator>(),
};

}  // namespace

std::span<const UstIdNrLand> getUstIdNrLaender() {
    return LAENDER;
}

}  // namespace mirdakrules_25_0
