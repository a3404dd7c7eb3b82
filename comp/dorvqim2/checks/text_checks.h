#pragma once

// Checks of one text of a declaration's record header.
//
//     CheckSize::create(logger, "Copyright", &QIMErklDaten::getCopyright, Relation::KleinerGleich, 50, 10411)

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "comp/dorvqim2/steps/processing_step.h"

namespace dorv::qim2 {

using TextGetter = std::function<std::string(const QIMErklDaten&)>;

/// What a failed check leads to: an error entry with one of the host's messages, or a hard failure without an entry.
class Sanction {
public:
    static Sanction message(int messageNumber) { return {code::ERRORS_FOUND, messageNumber}; }
    static Sanction abort(int returnCode) { return {returnCode, 0}; }

    /// Answers the code of the check.
    int apply(const QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) const;

private:
    Sanction(int returnCode, int messageNumber) : returnCode_(returnCode), messageNumber_(messageNumber) {}

    int returnCode_;
    int messageNumber_;
};

/// The base of these checks. The name stands for the text in log lines and messages.
template <class Derived>
class TextCheck : public ConcreteStep<Derived, IErklProcessingStep> {
protected:
    TextCheck(IPluginLogger* logger, std::string name, TextGetter getter)
        : ConcreteStep<Derived, IErklProcessingStep>(logger), name_(std::move(name)), getter_(std::move(getter)) {}

    const std::string& name() const { return name_; }
    std::string text(const QIMErklDaten& erkl) const { return getter_(erkl); }

private:
    std::string name_;
    TextGetter getter_;
};

/// The trimmed text must not be empty.
class CheckNotEmpty : public TextCheck<CheckNotEmpty> {
public:
    CheckNotEmpty(IPluginLogger* logger, std::string name, TextGetter getter, int messageNumber);

    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;

private:
    Sanction sanction_;
};

/// The trimmed text must be one of a list of values.
class CheckErklContent : public TextCheck<CheckErklContent> {
public:
    /// The values are separated by ",", ":" or ";".
    CheckErklContent(IPluginLogger* logger, std::string name, TextGetter getter, const std::string& permitted,
                     Sanction sanction);

    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;

private:
    std::vector<std::string> permitted_;
    Sanction sanction_;
};

enum class Relation { Kleiner, KleinerGleich, Gleich, GroesserGleich, Groesser, Ungleich };

/// The length of the untrimmed text must stand in a relation to a limit.
class CheckSize : public TextCheck<CheckSize> {
public:
    CheckSize(IPluginLogger* logger, std::string name, TextGetter getter, Relation relation, std::size_t limit,
              int messageNumber);

    /// Throws std::runtime_error for a relation that is none.
    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;

private:
    Relation relation_;
    std::size_t limit_;
    Sanction sanction_;
};

/// The text must hold no control character. A finding is entered like a formal error of a field.
class CheckSteuerungszeichen : public TextCheck<CheckSteuerungszeichen> {
public:
    /// `withLineBreaks` permits tab, CR and LF.
    CheckSteuerungszeichen(IPluginLogger* logger, TextGetter getter, std::string name, bool withLineBreaks);

    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;

private:
    bool withLineBreaks_;
};

/// The text must hold no control character that XML 1.0 forbids, so that the payload can carry it: a declaration in
/// XML 1.1 may bring one. A finding is entered as that of CheckSteuerungszeichen.
class CheckXmlZeichen : public TextCheck<CheckXmlZeichen> {
public:
    CheckXmlZeichen(IPluginLogger* logger, std::string name, TextGetter getter);

    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;
};

}  // namespace dorv::qim2
