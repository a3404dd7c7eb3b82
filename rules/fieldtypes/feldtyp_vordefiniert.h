#pragma once

// The predefined field types (tax number, IBAN, VAT id, ...), each with one stateless verifier.
//
//     FeldtypVordefiniertFactory::getInstance().getFeldtyp(TYP_IBAN).verify(wert, nullptr) == 0

#include <string>
#include <string_view>
#include <utility>

namespace mirdakrules_25_0 {

class IDefdatenSteuernummer;

inline constexpr std::string_view TYP_BIC = "BIC";
inline constexpr std::string_view TYP_IBAN = "IBAN";
inline constexpr std::string_view TYP_IDNR = "IDNr";
inline constexpr std::string_view TYP_EMAIL = "EMail";
inline constexpr std::string_view TYP_VERFAHRENSKENNUNG = "Verfahrenskennung";
inline constexpr std::string_view TYP_REGISTRIERUNGSNUMMER = "Registrierungsnummer";
inline constexpr std::string_view TYP_DATUM_MMJJ = "DATUM_MMJJ";
inline constexpr std::string_view TYP_DATUM_TTMMJJ = "DATUM_TTMMJJ";
inline constexpr std::string_view TYP_LAENDERKUERZEL = "Laenderkuerzel";
inline constexpr std::string_view TYP_BUNDESFINANZAMTSNUMMER = "Bundesfinanzamtsnummer";
inline constexpr std::string_view TYP_USTIDNR = "UStIdNr";
inline constexpr std::string_view TYP_DEUTSCHE_USTIDNR = "deutscheUStIdNr";
inline constexpr std::string_view TYP_STEUERNUMMER = "Steuernummer";
inline constexpr std::string_view TYP_BUNDESSTEUERNUMMER = "Bundessteuernummer";

/// The converted value and no error text, or the unchanged value and an error text.
using Konvertierung = std::pair<std::string, std::string>;

class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    /// 0 for a valid value, else the id of the error. Without `defdaten`, the types that need them accept anything.
    virtual int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const = 0;

    // Between the form typed on screen and the stored form. Only tax numbers have two forms.
    virtual Konvertierung convertFromOberflaeche(const std::string& wert,
                                                 const IDefdatenSteuernummer* /*defdaten*/) const {
        return {wert, ""};
    }
    virtual Konvertierung convertToOberflaeche(const std::string& wert,
                                               const IDefdatenSteuernummer* /*defdaten*/) const {
        return {wert, ""};
    }
};

class FeldtypVordefiniertFactory {
public:
    static const FeldtypVordefiniertFactory& getInstance();

    /// Throws std::runtime_error for an unknown name.
    const IFeldtypVordefiniert& getFeldtyp(std::string_view typName) const;

private:
    FeldtypVordefiniertFactory() = default;
};

}  // namespace mirdakrules_25_0
