#include "talv_2015/rules/language/rule.h"

#include <stdexcept>

#include "talv_2015/rules/language/place.h"

namespace dorv_77_2015 {

using namespace mirdakrules_25_0;

namespace {

constexpr int ERROR_RULE = 0;

int filterIndex(const std::vector<int>& filter, std::size_t level) {
    return level < filter.size() ? filter[level] : ANY_INDEX;
}

/// Takes one rule through the positions of a declaration.
class Walk {
public:
    Walk(const Rule& rule, Runtime& runtime, const std::vector<int>& filter, int year)
        : rule_(rule),
          runtime_(runtime),
          year_(year),
          onlyInstance_(filterIndex(filter, 0)),
          onlyRow_(filterIndex(filter, 1)),
          rowTriggers_(resolve(rule.condition.rowTriggers)) {}

    void run() {
        const bool perParticipant = rule_.form->perParticipant;
        const int first = perParticipant ? 1 : OHNE_UNTERSACHBEREICH;
        const int last = perParticipant ? runtime_.getAnzahlUntersachbereiche() : first;
        try {
            for (int participant = first; participant <= last; ++participant) {
                visit(firstRowOf(participant));
            }
        } catch (const std::runtime_error& failure) {
            // Always at the first position, wherever it arose.
            runtime_.fuegeAusnahmeEin(firstRowOf(first).reportedField(), rule_.id, failure);
        }
    }

private:
    Place firstRowOf(int participant) const { return {runtime_, rule_.field, {participant, ONLY_INSTANCE, 1}, year_}; }

    void visit(Place place) {
        if (!rule_.condition.perRow) {
            test(place);
        } else if (onlyInstance_ == ANY_INDEX || onlyInstance_ == ONLY_INSTANCE) {
            visitFilledRows(place);
        }
    }

    void visitFilledRows(Place& place) {
        place.moveToRow(0);
        while (const int row = runtime_.getNaechsteBelegteZeile(place.position, rowTriggers_)) {
            place.moveToRow(row);
            if (onlyRow_ == ANY_INDEX || onlyRow_ == row) {
                test(place);
            }
        }
    }

    void test(const Place& place) {
        if (rule_.condition.holdsAt(place)) {
            runtime_.fuegeFehlerEin(rule_.field, place.position, rule_.id, rule_.messageText());
        }
    }

    const Rule& rule_;
    Runtime& runtime_;
    int year_;
    int onlyInstance_;
    int onlyRow_;
    FeldListe rowTriggers_;
};

}  // namespace

void Rule::run(Runtime& runtime, const std::vector<int>& filter, int year) const {
    runtime.setAktuelleRegel(path, ERROR_RULE, form->perParticipant);
    if (!needsValidIndexFields || runtime.sindUsbIndexFelderGueltig()) {
        Walk(*this, runtime, filter, year).run();
    }
}

std::string_view Rule::name() const {
    return std::string_view(path).substr(path.rfind('/') + 1);
}

std::string_view Rule::messageText() const {
    return std::visit([](const auto& text) { return std::string_view(text); }, message);
}

}  // namespace dorv_77_2015
