#pragma once

// Wrappers that stand between a run and its caller's data and sink, and note what the test case of that run needs.

#include <map>
#include <string>
#include <vector>

#include "rules/api/daten.h"
#include "rules/api/ergebnis.h"
#include "rules/ids/identifier.h"

namespace mirdakrules_25_0 {

/// Notes which identifier each field name in a message stands for. Read-only: `setWert` is not forwarded.
class DatenWrapper : public IDaten {
public:
    explicit DatenWrapper(IDaten* daten) : daten_(daten) {}

    std::string getWert(const IIdentifier& id) override { return daten_->getWert(id); }
    std::string getFeldname(const IIdentifier& id) override;
    std::unique_ptr<IDatenIterator> getIterator() override { return daten_->getIterator(); }
    const IIdentifier& getBleibendenIdentifier(const IIdentifier& id) override {
        return daten_->getBleibendenIdentifier(id);
    }

    /// For each field name handed out, the `formatiereIdentifier` text of the first identifier that got it.
    const std::map<std::string, std::string>& getWerte() const { return werte_; }

private:
    IDaten* daten_;
    std::map<std::string, std::string> werte_;
};

struct ErgebnisEintrag {
    std::string regel;
    std::string fehlerId;
    IdentifierImpl feld;
    std::string text;
    int kategorie = AUSLASSUNGS_FEHLER;
    bool istFehler = true;
};

/// Notes each finding before it passes it on, so one that the sink refuses is noted too.
class ErgebnisWrapper : public IErgebnis {
public:
    explicit ErgebnisWrapper(IErgebnis* ergebnis) : ergebnis_(ergebnis) {}

    void fuegeHinweisEin(const std::string& regelName, const std::string& fehlerId, std::unique_ptr<IIdentifier> feld,
                         std::unique_ptr<IIdentifier> feld2, const std::string& text, int kategorie) override;
    void fuegeFehlerEin(const std::string& regelName, const std::string& fehlerId, std::unique_ptr<IIdentifier> feld,
                        std::unique_ptr<IIdentifier> feld2, const std::string& text, int kategorie) override;
    int getAnzahl(int kategorie) override { return ergebnis_->getAnzahl(kategorie); }

    const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege_; }

private:
    IErgebnis* ergebnis_;
    std::vector<ErgebnisEintrag> eintraege_;
};

}  // namespace mirdakrules_25_0
