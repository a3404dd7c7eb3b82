#pragma once

// The steps that add what the declarant does not supply. The order key and the income-tax fields use the tele number,
// so AnreichernTeleNummer runs before them.

#include <set>
#include <string>
#include <utility>

#include "comp/dorvqim2/data/qim_identifier.h"
#include "comp/dorvqim2/steps/ordnungsbegriff.h"
#include "comp/dorvqim2/steps/processing_step.h"

namespace mirdakrules_25_0 {
class IMetaDatenartVZApp;
}

namespace dorv::qim2 {

/// Three random characters that contain none of the exclusions.
std::string makeRandomCode(const std::set<std::string>& exclusions);

/// Gives the declaration and the result a new tele number.
class AnreichernTeleNummer : public ConcreteStep<AnreichernTeleNummer, IErklProcessingStep> {
public:
    using ConcreteStep::ConcreteStep;

    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;
};

/// Stores the tax number of one field in another, as its state prints it. A failure is only a warning.
class AnreichernDrucksteuernummer : public ConcreteStep<AnreichernDrucksteuernummer, IErklProcessingStep> {
public:
    AnreichernDrucksteuernummer(IPluginLogger* logger, QIMIdentifier quelle, QIMIdentifier ziel)
        : ConcreteStep(logger), quelle_(std::move(quelle)), ziel_(std::move(ziel)) {}

    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;

private:
    QIMIdentifier quelle_;
    QIMIdentifier ziel_;
};

/// Gives a new case its order key, in place of the tax number. A key of the wrong length is a hard failure.
class AnreichernOrdnungsbegriff : public ConcreteStep<AnreichernOrdnungsbegriff, IErklProcessingStep> {
public:
    AnreichernOrdnungsbegriff(IPluginLogger* logger, boost::shared_ptr<IOrdnungsbegriff> ordnungsbegriff)
        : ConcreteStep(logger), ordnungsbegriff_(std::move(ordnungsbegriff)) {}

    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;

private:
    boost::shared_ptr<IOrdnungsbegriff> ordnungsbegriff_;
};

/// Copies the tele number and the return-transmission data into the fields of the main income-tax form.
class AnreichernESt1A : public ConcreteStep<AnreichernESt1A, IErklProcessingStep> {
public:
    /// The meta model outlives the step.
    AnreichernESt1A(IPluginLogger* logger, const mirdakrules_25_0::IMetaDatenartVZApp* meta)
        : ConcreteStep(logger), meta_(meta) {}

    int process(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx, ProcessingResult& result) override;

private:
    void setzeFeld(QIMErklDaten& erkl, const char* feldnummer, std::string wert) const;
    void setzeSchluessel(QIMErklDaten& erkl) const;
    void setzeBescheid(QIMErklDaten& erkl) const;

    const mirdakrules_25_0::IMetaDatenartVZApp* meta_;
};

/// Tells the host which state receives the transmission. The payload header keeps its tax office.
class AnreichernEmpfaenger : public ConcreteStep<AnreichernEmpfaenger, IProcessingStep> {
public:
    using ConcreteStep::ConcreteStep;

    int process(IProcessingData& data, const ProcessingContext& ctx, ProcessingResult& result) override;
};

}  // namespace dorv::qim2
