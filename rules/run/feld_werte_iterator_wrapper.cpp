/*
 * Wraps an iterator that it owns and adds tracing and a test for the end. A caller loops by asking
 * hatNaechstes, reading the element and its value, and then calling weiter, which does not test
 * for the end itself. Log lines name the iterator by its address, so that the steps of one walk
 * can be told apart from those of another.
 */
#include "rules/run/feld_werte_iterator_wrapper.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace mirdakrules_25_0 {
namespace {

std::string adresse(const void* objekt) {
    // Two hexadecimal digits per byte hold any address, 16 for one of 8 bytes, so std::to_chars
    // cannot run out of room and its error code needs no test.
    std::array<char, 2 * sizeof(std::uintptr_t)> ziffern{};
    const auto ende = std::to_chars(ziffern.begin(), ziffern.end(), reinterpret_cast<std::uintptr_t>(objekt), 16).ptr;
    // The digits have no terminating zero, hence the range up to the end that std::to_chars
    // returned.
    return {ziffern.begin(), ende};
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), mitTrace_(logger != nullptr && logger->isTraceEnabled()), iterator_(std::move(iterator)) {
    if (mitTrace_) {
        // Takes the address from the member, as the parameter of the same object is null after the
        // move. A set mitTrace_ implies a logger, so the trace calls need no null test.
        logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse(iterator_.get()));
    }
}

const IIdentifier& FeldWerteIteratorWrapper::aktuellesElement() {
    if (!iterator_->hasNext()) {
        wirfUngueltig();
    }
    const IIdentifier& id = iterator_->getIdentifier();
    if (mitTrace_) {
        logger_->trace("Aktuelles Element des FeldWerteIterators @" + adresse(iterator_.get()) + " liefert <" +
                       adresse(&id) + ">.");
    }
    return id;
}

void FeldWerteIteratorWrapper::weiter() {
    if (mitTrace_) {
        logger_->trace("FeldWerteIterator @" + adresse(iterator_.get()) + " wird weitergeschaltet.");
    }
    iterator_->next();
}

void FeldWerteIteratorWrapper::wirfUngueltig() const {
    const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                             adresse(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
    // Here the logger may be null, because mitTrace_ has not been consulted. The exception is
    // thrown whether or not the text could be logged.
    if (logger_ != nullptr && logger_->isErrorEnabled()) {
        logger_->error(text);
    }
    throw std::runtime_error(text);
}

}  // namespace mirdakrules_25_0
