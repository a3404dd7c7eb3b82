#include "host/print2/print_classes.h"

namespace dorv::print2 {

std::string formatting::finder::FormatConditionalAssignmentPredicate::getParameter(std::string_view name) const {
    std::string value;
    parameters_->getStringVariable(name, value);
    return value;
}

XMLConfigComponent::~XMLConfigComponent() = default;

IteratorAttendant::~IteratorAttendant() = default;

bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& fieldNumber,
                                                  SimplyTypedMap* exports, std::string_view variable, bool,
                                                  const std::string& prefix) {
    BaseIntrusivePtr<DataSetServiceDORVDataImpl> service;
    BaseIntrusivePtr<DataField> field;
    if (!getDataSetService(state, service) || !service->getDataField(fieldNumber, field)) {
        return false;
    }
    exports->setStringVariable(variable, prefix + field->getValue());
    return true;
}

}  // namespace dorv::print2
