#pragma once

// Everything that the formal check of one value needs. It owns nothing, not even the value, and is cheap to copy.

#include <string_view>

namespace mirdakrules_25_0 {

class DarstellungsOptionen;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

class PruefKontext {
public:
    /// Only `defdatenSteuernummer` and `logger` may be null.
    PruefKontext(std::string_view wert, const IIdentifier* identifier, IErgebnis* ergebnis, bool nurHinweise,
                 const DarstellungsOptionen* darstellungsOptionen, const IDefdatenSteuernummer* defdatenSteuernummer,
                 ValidationLogger* logger, IDaten* daten, bool rondModus)
        : wert_(wert),
          identifier_(identifier),
          ergebnis_(ergebnis),
          darstellungsOptionen_(darstellungsOptionen),
          defdatenSteuernummer_(defdatenSteuernummer),
          logger_(logger),
          daten_(daten),
          nurHinweise_(nurHinweise),
          rondModus_(rondModus) {}

    std::string_view getWert() const { return wert_; }
    void setWert(std::string_view wert) { wert_ = wert; }

    const IIdentifier* getIdentifier() const { return identifier_; }
    IErgebnis* getErgebnis() const { return ergebnis_; }
    const DarstellungsOptionen* getDarstellungsOptionen() const { return darstellungsOptionen_; }
    const IDefdatenSteuernummer* getDefdatenSteuernummer() const { return defdatenSteuernummer_; }
    ValidationLogger* getLogger() const { return logger_; }
    IDaten* getDaten() const { return daten_; }

    /// The run collects hints only: a failure shows in the check's result but is not entered into the sink.
    bool istNurHinweise() const { return nurHinweise_; }
    /// The data are pre-filled rather than typed, which changes the wording of some messages.
    bool istRondModus() const { return rondModus_; }

private:
    std::string_view wert_;
    const IIdentifier* identifier_;
    IErgebnis* ergebnis_;
    const DarstellungsOptionen* darstellungsOptionen_;
    const IDefdatenSteuernummer* defdatenSteuernummer_;
    ValidationLogger* logger_;
    IDaten* daten_;
    bool nurHinweise_;
    bool rondModus_;
};

}  // namespace mirdakrules_25_0
