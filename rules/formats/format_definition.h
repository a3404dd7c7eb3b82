#pragma once

// A field's format: it checks a value formally, converts it between the caller's presentation and the internal form,
// and tells its parameters. Definitions are immutable and shared by all fields of the same format.
//
//     if (format.check(kontext, meta) != FORMAL_UNGUELTIG && format.brauchtKonvertierung(optionen)) {
//         intern = format.konvertiere(kontext.getWert(), &optionen, NACH_INTERN, defdaten);
//     }

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/formats/pruef_kontext.h"

namespace mirdakrules_25_0 {

class DarstellungsInformation;
class IMetaDataValidierung;

// The results of a formal check.
inline constexpr int FORMAL_GUELTIG = 0;
/// An error was reported and the value is to be dropped.
inline constexpr int FORMAL_UNGUELTIG = 1;
/// An error was reported but the value stays: it is one that only test cases may use.
inline constexpr int FORMAL_TESTWERT = 2;

// The directions of a conversion.
inline constexpr bool NACH_INTERN = false;
inline constexpr bool ZUR_ANZEIGE = true;

/// The class of a definition. Enumerations count as `String`.
enum class FormatArt { Zahl, String, Datum, DatumBereich, Ja, JaNein, Vordefiniert };

class IFormatDefinition {
public:
    IFormatDefinition(const IFormatDefinition&) = delete;
    IFormatDefinition& operator=(const IFormatDefinition&) = delete;
    virtual ~IFormatDefinition() = default;

    /// Reports the first fault of the context's value, if any, and answers one of the FORMAL_ results.
    /// Only dates read `meta`.
    virtual int check(const PruefKontext& kontext, const IMetaDataValidierung* meta) const = 0;

    /// A parameter such as "Feldtyp" or "MaxLaenge"; the empty value for a key that this format does not have.
    const boost::any& getWert(std::string_view key) const;

    /// The text that stands for a field without a value in a rule's message.
    virtual std::string beschreibung(const IMetaDataValidierung* meta, const DarstellungsInformation* info) const;

    virtual FormatArt getArt() const = 0;

    /// If false, `konvertiere` leaves every value as it is under these options and need not be called.
    virtual bool brauchtKonvertierung(const DarstellungsOptionen& optionen) const = 0;

    /// Converts a value that passed `check`, NACH_INTERN or ZUR_ANZEIGE. An empty value stays empty.
    /// Only tax numbers read `defdaten`, which may be null.
    std::string konvertiere(std::string_view wert, const DarstellungsOptionen* optionen, bool richtung,
                            const IDefdatenSteuernummer* defdaten) const;

protected:
    IFormatDefinition() = default;

    /// Sets what `getWert` answers. The key must be a constant.
    void setzeWert(std::string_view key, boost::any wert);

private:
    /// Called only for a value that is not empty and only if `brauchtKonvertierung` holds.
    virtual std::string wandle(std::string_view wert, const DarstellungsOptionen& optionen, bool richtung,
                               const IDefdatenSteuernummer* defdaten) const = 0;

    std::vector<std::pair<std::string_view, boost::any>> werte_;
};

}  // namespace mirdakrules_25_0
