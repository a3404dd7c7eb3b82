#pragma once

// A result sink that collects its findings in memory.

#include <string>
#include <vector>

#include "rules/api/ergebnis.h"
#include "rules/ids/identifier.h"

namespace mirdakrules_25_0 {

struct ErgebnisFacadeEintrag {
    static constexpr int FEHLER = 0;
    static constexpr int HINWEIS = 1;

    std::string fehlerId;
    int art = FEHLER;
    std::string regelName;
    std::string text;
    IdentifierImpl feld;
    IdentifierImpl feld2;
    int kategorie = AUSLASSUNGS_FEHLER;
};

class ErgebnisFacade : public IErgebnis {
public:
    void fuegeHinweisEin(const std::string& regelName, const std::string& fehlerId, std::unique_ptr<IIdentifier> feld,
                         std::unique_ptr<IIdentifier> feld2, const std::string& text, int kategorie) override;
    void fuegeFehlerEin(const std::string& regelName, const std::string& fehlerId, std::unique_ptr<IIdentifier> feld,
                        std::unique_ptr<IIdentifier> feld2, const std::string& text, int kategorie) override;

    /// Unlike other sinks, this one counts its hints as well.
    int getAnzahl(int kategorie) override;
    /// The text is ignored.
    virtual int getAnzahl(const std::string& text, int kategorie);

    /// In the order of reporting.
    const std::vector<ErgebnisFacadeEintrag>& getEintraege() const { return eintraege_; }

private:
    std::vector<ErgebnisFacadeEintrag> eintraege_;
};

}  // namespace mirdakrules_25_0
