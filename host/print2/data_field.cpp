#include "host/print2/data_field.h"

namespace dorv::print2 {
namespace {

const PropertyInfo* findProperty(const AbstractDataItem& item, std::string_view name) {
    for (const auto properties = item.getPropertyInfoIterator(); properties && properties->hasNext();) {
        if (const PropertyInfo& property = properties->next(); property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

}  // namespace

bool AbstractDataItem::getProperty(std::string_view name, std::string& out) const {
    const PropertyInfo* property = findProperty(*this, name);
    const std::string* text = property ? std::get_if<std::string>(&property->value) : nullptr;
    if (text) {
        out = *text;
    }
    return text != nullptr;
}

std::unique_ptr<PropertyInfoIterator> DataItem::getPropertyInfoIterator() const {
    return std::make_unique<PropertyInfoIterator>(properties_);
}

DataField::~DataField() = default;

bool DataItemDataField::hasUntersachbereich() const {
    return item_ && findProperty(*item_, DataItemSetDORVData2::PROPERTY_UNTERSACHBEREICH);
}

}  // namespace dorv::print2
