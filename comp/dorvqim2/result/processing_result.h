#pragma once

// What one processing run found and generated, on its way to the result document.

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "comp/dorvqim2/result/processing_context.h"

namespace dorv::qim2 {

/// One error or hint. Any of the texts may be empty.
struct ResultEntry {
    std::string nutzdatenticket;
    std::string feldidentifikator;
    std::string mehrfachzeilenindex;
    std::string lfdNrVordruck;
    std::string untersachbereich;
    std::string privateKennnummer;
    std::string regelName;
    /// "FachlicheFehlerId" of an error, "FachlicheHinweisId" of a hint.
    std::string fachlicheId;
    std::string text;

    bool operator==(const ResultEntry&) const = default;
};

class ProcessingResult {
public:
    /// From now on, entries are dropped once there are this many of their kind.
    void setLimit(std::size_t entries) { limit_ = entries; }
    // Whoever adds many entries asks first: each repeats the ticket, which may be of any length.
    bool hasRoomForError() const { return errors_.size() < limit_; }
    bool hasRoomForHint() const { return hints_.size() < limit_; }

    void addError(ResultEntry entry);
    /// An error that concerns no field.
    void addError(const std::string& nutzdatenticket, int fehlerId, const std::string& text);
    /// The same with the text that the host has for this number.
    void addError(const std::string& nutzdatenticket, int fehlerId, const ProcessingContext& context);
    void addHint(ResultEntry entry);

    void setTeleNummer(const std::string& teleNummer) { teleNummer_ = teleNummer; }
    void setOrdnungsbegriff(const std::string& ordnungsbegriff) { ordnungsbegriff_ = ordnungsbegriff; }

    const std::vector<ResultEntry>& getErrors() const { return errors_; }
    const std::vector<ResultEntry>& getHints() const { return hints_; }
    const std::string& getTeleNummer() const { return teleNummer_; }
    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }

private:
    std::size_t limit_ = std::numeric_limits<std::size_t>::max();
    std::vector<ResultEntry> errors_;
    std::vector<ResultEntry> hints_;
    std::string teleNummer_;
    std::string ordnungsbegriff_;
};

}  // namespace dorv::qim2
