#pragma once

// The values of the payload block that is being printed.
//
//     BaseIntrusivePtr<DataSetServiceDORVDataImpl> service;
//     if (state->getService(DataSetServiceDORVDataImpl::NAME, service)) { ... }

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/plugin2/print.h"
#include "host/print2/data_field.h"

namespace dorv::print2 {

class DORV_EXPORT DataSetServiceDORVDataImpl final : public BaseObject {
public:
    static constexpr std::string_view NAME = "DataSetServiceDORVData";
    static constexpr int NO_PARTICIPANT = -2;

    struct Value {
        int participant;
        int formNumber;
        int row;
        std::string text;
    };

    /// Reads all values at once. The view may be null; otherwise it must outlive the service.
    explicit DataSetServiceDORVDataImpl(const plugin2::iface::IPrintDaten* daten);
    ~DataSetServiceDORVDataImpl() override;

    const plugin2::iface::IPrintDaten* getPrintDaten() const { return daten_; }
    /// Null unless a field is being printed.
    const BaseIntrusivePtr<DataField>& getCurrentDataField() const { return current_; }
    /// An added field by its id, or by a field's number its first row outside the participants.
    bool getDataField(const std::string& name, BaseIntrusivePtr<DataField>& out) const;

    // For the engine.
    void setCurrentDataField(BaseIntrusivePtr<DataField> field) { current_ = std::move(field); }
    /// A field that is not part of the declaration.
    void addDataField(const BaseIntrusivePtr<DataField>& field) { added_[field->getId()] = field; }
    std::span<const Value> getValues(std::string_view path) const;
    BaseIntrusivePtr<DataField> createDataField(const std::string& path, const Value& value) const;

private:
    const plugin2::iface::IPrintDaten* daten_;
    std::map<std::string, std::vector<Value>, std::less<>> valuesByPath_;
    std::map<std::string, BaseIntrusivePtr<DataField>> added_;
    BaseIntrusivePtr<DataField> current_;
};

}  // namespace dorv::print2
