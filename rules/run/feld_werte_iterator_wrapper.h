#pragma once

// The formal pass's walk over the data, which traces each step and refuses to read past the end.

#include <memory>
#include <string_view>

#include "rules/api/daten.h"
#include "rules/api/logger.h"

namespace mirdakrules_25_0 {

class FeldWerteIteratorWrapper {
public:
    /// The logger may be null. Whether it traces is asked once.
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);

    bool hatNaechstes() { return iterator_->hasNext(); }
    /// Valid until `weiter`. Throws std::runtime_error behind the last value.
    const IIdentifier& aktuellesElement();
    /// The value that belongs to `aktuellesElement`.
    std::string_view aktuellerWert() { return iterator_->getWert(); }
    void weiter();

private:
    [[noreturn]] void wirfUngueltig() const;

    ILogger* logger_;
    bool mitTrace_;
    std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace mirdakrules_25_0
