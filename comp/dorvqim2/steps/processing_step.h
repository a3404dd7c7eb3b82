#pragma once

// A declaration is processed by a tree of steps, each of which answers a result code. There are three kinds of step,
// by what they work on: the whole run, one payload block, or one declaration.
//
//     class CheckSomething : public ConcreteStep<CheckSomething, IErklProcessingStep> { ... };
//     steps.add(CheckSomething::create(logger));

#include <string>
#include <typeinfo>
#include <utility>

#include <boost/core/demangle.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "comp/dorvqim2/host_interfaces.h"
#include "comp/dorvqim2/result/processing_result.h"

namespace dorv::qim2 {

class QIMDaten;
class QIMErklDaten;

template <class... Subjects>
class IStep {
public:
    virtual ~IStep() = default;

    virtual int process(Subjects&... subjects, const ProcessingContext& ctx, ProcessingResult& result) = 0;

    /// How many steps of this tree have the named class, such as "dorv::qim2::CheckVorsatz".
    virtual int countStepsOfType(const std::string& typeName) const {
        return boost::core::demangle(typeid(*this).name()) == typeName ? 1 : 0;
    }
};

using IProcessingStep = IStep<IProcessingData>;
using INutzdatenProcessingStep = IStep<IFlagSource, QIMDaten>;
using IErklProcessingStep = IStep<IFlagSource, QIMErklDaten>;

/// What every step class has: the host's logger, which may be null, and a factory with its constructor's arguments.
template <class Derived, class Kind>
class ConcreteStep : public Kind {
public:
    explicit ConcreteStep(IPluginLogger* logger) : logger_(logger) {}

    template <class... Arguments>
    static boost::shared_ptr<Derived> create(Arguments&&... arguments) {
        return boost::make_shared<Derived>(std::forward<Arguments>(arguments)...);
    }

protected:
    IPluginLogger* logger() const { return logger_; }

private:
    IPluginLogger* logger_;
};

}  // namespace dorv::qim2
