#pragma once

// The host objects that every step of one processing run may ask. It owns neither.

#include "comp/dorvqim2/host_interfaces.h"

namespace dorv::qim2 {

class ProcessingContext {
public:
    ProcessingContext(IProcessingEnvironment* environment, IMessageSource* messageSource)
        : environment_(environment), messageSource_(messageSource) {}

    IProcessingEnvironment* getEnvironment() const { return environment_; }
    IMessageSource* getMessageSource() const { return messageSource_; }

private:
    IProcessingEnvironment* environment_;
    IMessageSource* messageSource_;
};

}  // namespace dorv::qim2
