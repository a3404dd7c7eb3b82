/*
 * Implements checks that each look at one text of a declaration. A check fetches its text through
 * the getter, tests it, and answers OK or logs a line with the text's name. A failure then takes
 * one of two ways: the checks for content, emptiness and length let their Sanction decide between
 * an error entry and a bare return code, while the two character checks enter a formal error
 * directly. The checks keep no state between calls beyond what their constructors set.
 */
#include "comp/dorvqim2/checks/text_checks.h"

#include <algorithm>
#include <stdexcept>

#include "comp/dorvqim2/data/qim_erkl_daten.h"
#include "comp/dorvqim2/services/logging.h"
#include "rules/api/ergebnis.h"
#include "rules/formats/fehler_keys.h"
#include "util/latin9.h"
#include "util/strings.h"
#include "util/xml/stream_writer.h"

namespace dorv::qim2 {
namespace {

// The outcome of a comparison, and the words that complete the log line "ist nicht ..." if it does
// not hold.
struct Comparison {
    bool holds;
    const char* word;
};

Comparison compare(std::size_t length, Relation relation, std::size_t limit) {
    switch (relation) {
        case Relation::Kleiner:
            return {length < limit, "kleiner als"};
        case Relation::KleinerGleich:
            return {length <= limit, "kleiner als oder gleich"};
        case Relation::Gleich:
            return {length == limit, "gleich"};
        case Relation::GroesserGleich:
            return {length >= limit, "groesser als oder gleich"};
        case Relation::Groesser:
            return {length > limit, "groesser als"};
        case Relation::Ungleich:
            return {length != limit, "ungleich"};
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    throw std::runtime_error("Ungueltige Relation");
}

/// Enters a finding on the characters of a text like a formal error of a field.
int meldeUngueltigeZeichen(const QIMErklDaten& erkl, const std::string& name, ProcessingResult& result) {
    result.addError({
        .nutzdatenticket = erkl.getNutzdatenTicket(),
        .feldidentifikator = name,
        .regelName = mirdakrules_25_0::FORMALE_PRUEFUNG,
        .fachlicheId = std::string(mirdakrules_25_0::FehlerKey::ZEICHEN_NICHT_IM_ZEICHENSATZ),
        .text = "Das Feld '$" + name + "$' enthält ein oder mehrere ungültige Zeichen."_l9,
    });
    return code::ERRORS_FOUND;
}

}  // namespace

int Sanction::apply(const QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) const {
    // Only ERRORS_FOUND comes with an entry. A Sanction made by abort() holds message number 0,
    // which stays unused as long as abort() is given another code.
    if (returnCode_ == code::ERRORS_FOUND) {
        result.addError(erkl.getNutzdatenTicket(), messageNumber_, ctx);
    }
    return returnCode_;
}

CheckNotEmpty::CheckNotEmpty(IPluginLogger* logger, std::string name, TextGetter getter, int messageNumber)
    : TextCheck(logger, std::move(name), std::move(getter)), sanction_(Sanction::message(messageNumber)) {}

int CheckNotEmpty::process(IFlagSource&, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) {
    // A text of nothing but blanks counts as empty.
    if (!util::trim(text(erkl)).empty()) {
        return code::OK;
    }
    logError(logger(), '"', name(), "\" ist leer");
    return sanction_.apply(erkl, ctx, result);
}

CheckErklContent::CheckErklContent(IPluginLogger* logger, std::string name, TextGetter getter,
                                   const std::string& permitted, Sanction sanction)
    : TextCheck(logger, std::move(name), std::move(getter)),
      permitted_(util::split(permitted, ",:;")),
      sanction_(sanction) {}

int CheckErklContent::process(IFlagSource&, QIMErklDaten& erkl, const ProcessingContext& ctx,
                              ProcessingResult& result) {
    // The trimmed text has to equal one of the values exactly, upper and lower case included.
    if (std::find(permitted_.begin(), permitted_.end(), util::trim(text(erkl))) != permitted_.end()) {
        return code::OK;
    }
    // The level is asked first, so that the list of alternatives is not joined for a line that
    // nobody gets.
    if (isLogged(logger(), LEVEL_ERROR)) {
        logError(logger(), '"', name(), "\" ist nicht ", util::joinAlternatives(permitted_));
    }
    return sanction_.apply(erkl, ctx, result);
}

CheckSize::CheckSize(IPluginLogger* logger, std::string name, TextGetter getter, Relation relation, std::size_t limit,
                     int messageNumber)
    : TextCheck(logger, std::move(name), std::move(getter)),
      relation_(relation),
      limit_(limit),
      sanction_(Sanction::message(messageNumber)) {}

int CheckSize::process(IFlagSource&, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) {
    // The text is measured as it stands. Trimming it here would let a text pass whose surrounding
    // blanks take it over the limit.
    const Comparison comparison = compare(text(erkl).size(), relation_, limit_);
    if (comparison.holds) {
        return code::OK;
    }
    // No blank stands before the limit; whoever searches the log knows the line in this form.
    logError(logger(), "Die Laenge von \"", name(), "\" ist nicht ", comparison.word, limit_);
    return sanction_.apply(erkl, ctx, result);
}

// The getter comes before the name here, the other way round than in the other checks of this
// group.
CheckSteuerungszeichen::CheckSteuerungszeichen(IPluginLogger* logger, TextGetter getter, std::string name,
                                               bool withLineBreaks)
    : TextCheck(logger, std::move(name), std::move(getter)), withLineBreaks_(withLineBreaks) {}

int CheckSteuerungszeichen::process(IFlagSource&, QIMErklDaten& erkl, const ProcessingContext&,
                                    ProcessingResult& result) {
    // The search answers npos if it finds no forbidden character, so npos is the good case.
    if (util::findFirstNotAllowedChar(text(erkl), withLineBreaks_) == std::string::npos) {
        return code::OK;
    }
    logError(logger(), '"', name(), "\" enthaelt ungueltige Zeichen");
    return meldeUngueltigeZeichen(erkl, name(), result);
}

CheckXmlZeichen::CheckXmlZeichen(IPluginLogger* logger, std::string name, TextGetter getter)
    : TextCheck(logger, std::move(name), std::move(getter)) {}

// Differs from CheckSteuerungszeichen in the characters it looks for and has no switch for line
// breaks; the finding it enters has the same form. The log line tells the two apart.
int CheckXmlZeichen::process(IFlagSource&, QIMErklDaten& erkl, const ProcessingContext&, ProcessingResult& result) {
    if (util::xml::findForbiddenCharacter(text(erkl)) == std::string::npos) {
        return code::OK;
    }
    logError(logger(), '"', name(), "\" enthaelt ein Steuerzeichen, das XML 1.0 nicht erlaubt");
    return meldeUngueltigeZeichen(erkl, name(), result);
}

}  // namespace dorv::qim2
