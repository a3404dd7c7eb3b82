#include "host/print2/data_set_service.h"

#include <memory>

namespace dorv::print2 {
namespace {

using namespace plugin2::iface;
using Value = DataSetServiceDORVDataImpl::Value;

/// Names a value to the view. The path must outlive it.
class Identifier final : public IPrintIdentifier {
public:
    Identifier(const std::string& path, const Value& value)
        : path_(path), indices_{value.formNumber, value.row}, participant_(value.participant) {}

    const std::string& getName() const override { return path_; }
    const std::vector<int>& getIndizes() const override { return indices_; }
    int getInstanznummer() const override { return participant_; }
    const std::string& getKontext() const override { return context_; }

private:
    const std::string& path_;
    std::vector<int> indices_;
    int participant_;
    std::string context_ = "DEFAULT";
};

std::vector<PropertyInfo> listProperties(const IPrintDaten& daten, const Identifier& id, const Value& value,
                                         const DataField::Content& content) {
    using Names = DataItemSetDORVData2;
    constexpr std::size_t MOST_PROPERTIES = 16;
    std::vector<PropertyInfo> properties;
    properties.reserve(MOST_PROPERTIES);
    const auto add = [&](std::string name, auto property) {
        properties.push_back({std::move(name), std::move(property)});
    };
    if (value.participant != DataSetServiceDORVDataImpl::NO_PARTICIPANT) {
        add(Names::PROPERTY_UNTERSACHBEREICH, value.participant);
    }
    add(Names::PROPERTY_FELDKENNUNG, content.id);
    add(Names::PROPERTY_KENNZAHL, content.kennzahl);
    add(Names::PROPERTY_KENNZAHL_IGNORIERT, 0);
    add(Names::PROPERTY_LFDNR_VORDRUCK, value.formNumber);
    add(Names::PROPERTY_MZI, value.row);
    add(Names::PROPERTY_SACHBEREICH, content.sachbereich);
    add(Names::PROPERTY_SONDERDRUCK, daten.istSonderdruck(id));
    add(Names::PROPERTY_WERT, value.text);
    add(Names::PROPERTY_WERTLAENGE, static_cast<std::uint32_t>(value.text.size()));
    add(Names::PROPERTY_FORMAT, content.format);
    add(Names::PROPERTY_ANZAHLNACHKOMMASTELLEN, daten.getNachkommastellen(id));
    add(std::string(Names::PROPERTY_INDEX) + '0', value.formNumber);
    add(std::string(Names::PROPERTY_INDEX) + '1', value.row);
    add(Names::PROPERTY_FELDFORMAT, daten.getFormat(id));
    add(Names::PROPERTY_ERSTE_SEITE_FELD, daten.istErsteSeiteFeld(id) ? 1 : 0);
    return properties;
}

}  // namespace

DataSetServiceDORVDataImpl::DataSetServiceDORVDataImpl(const IPrintDaten* daten) : daten_(daten) {
    if (!daten) {
        return;
    }
    auto column = valuesByPath_.end();
    for (const std::unique_ptr<IPrintDatenIterator> it(daten->getIterator()); it->hasNext(); it->next()) {
        const IPrintIdentifier& id = *it->getIdentifier();
        // The values of a field arrive together, so the hint spares the search.
        column = valuesByPath_.try_emplace(column, id.getName());
        column->second.push_back(
            {id.getInstanznummer(), id.getIndizes().front(), id.getIndizes().back(), it->getWert()});
    }
}

DataSetServiceDORVDataImpl::~DataSetServiceDORVDataImpl() = default;

bool DataSetServiceDORVDataImpl::getDataField(const std::string& name, BaseIntrusivePtr<DataField>& out) const {
    if (const auto added = added_.find(name); added != added_.end()) {
        out = added->second;
        return true;
    }
    std::string path;
    if (!daten_ || !daten_->getPfadName(name, path)) {
        return false;
    }
    for (const Value& value : getValues(path)) {
        if (value.participant == NO_PARTICIPANT && value.formNumber == 1 && value.row == 1) {
            out = createDataField(path, value);
            return true;
        }
    }
    return false;
}

std::span<const Value> DataSetServiceDORVDataImpl::getValues(std::string_view path) const {
    const auto column = valuesByPath_.find(path);
    return column == valuesByPath_.end() ? std::span<const Value>() : column->second;
}

BaseIntrusivePtr<DataField> DataSetServiceDORVDataImpl::createDataField(const std::string& path,
                                                                        const Value& value) const {
    const Identifier id(path, value);
    DataField::Content content{
        .id = path,
        .value = value.text,
        .format = daten_->getFeldtyp(id),
        .kennzahl = daten_->getKennzahl(id),
        .sachbereich = daten_->getSachbereich(id),
        // Also for a field of one row: only those have code numbers, and layouts ask for both together.
        .mzi = value.row,
    };
    BaseIntrusivePtr<AbstractDataItem> item(new DataItem(listProperties(*daten_, id, value, content)));
    return new DataItemDataField(std::move(content), std::move(item));
}

}  // namespace dorv::print2
