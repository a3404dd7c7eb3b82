#pragma once

// One value of a declaration, with all that is known about printing it.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/print2/object.h"

namespace dorv::print2 {

/// The names of the properties that a declaration's values carry.
struct DataItemSetDORVData2 {
    static constexpr char PROPERTY_FELDKENNUNG[] = "feldkennung";
    static constexpr char PROPERTY_KENNZAHL[] = "kz";
    static constexpr char PROPERTY_KENNZAHL_IGNORIERT[] = "kzIgnoriert";
    static constexpr char PROPERTY_LFDNR_VORDRUCK[] = "lfdNr";
    static constexpr char PROPERTY_MZI[] = "mzi";
    static constexpr char PROPERTY_SACHBEREICH[] = "sb";
    static constexpr char PROPERTY_SONDERDRUCK[] = "sonderdruck";
    static constexpr char PROPERTY_UNTERSACHBEREICH[] = "usb";
    static constexpr char PROPERTY_WERT[] = "wert";
    static constexpr char PROPERTY_WERTLAENGE[] = "laenge";
    static constexpr char PROPERTY_FORMAT[] = "format";
    static constexpr char PROPERTY_ANZAHLNACHKOMMASTELLEN[] = "nachkomma";
    /// A prefix; the position of the index follows, from 0.
    static constexpr char PROPERTY_INDEX[] = "index.";
    static constexpr char PROPERTY_FELDFORMAT[] = "feldformat";
    static constexpr char PROPERTY_ERSTE_SEITE_FELD[] = "ersteSeite";
};

struct PropertyInfo {
    std::string name;
    std::variant<std::string, std::int32_t, std::uint32_t, double, bool> value;
};

/// Valid as long as its data item.
class PropertyInfoIterator {
public:
    explicit PropertyInfoIterator(std::span<const PropertyInfo> properties) : rest_(properties) {}

    bool hasNext() const { return !rest_.empty(); }
    const PropertyInfo& next() { return std::exchange(rest_, rest_.subspan(1)).front(); }

private:
    std::span<const PropertyInfo> rest_;
};

class DORV_EXPORT AbstractDataItem : public BaseObject {
public:
    virtual std::unique_ptr<PropertyInfoIterator> getPropertyInfoIterator() const = 0;
    /// False when the property is missing or no text.
    bool getProperty(std::string_view name, std::string& out) const;
};

class DORV_EXPORT DataItem final : public AbstractDataItem {
public:
    explicit DataItem(std::vector<PropertyInfo> properties) : properties_(std::move(properties)) {}

    std::unique_ptr<PropertyInfoIterator> getPropertyInfoIterator() const override;

private:
    std::vector<PropertyInfo> properties_;
};

class DORV_EXPORT DataField : public BaseObject {
public:
    struct Content {
        std::string id;
        std::string value;
        std::string format;
        std::string kennzahl;
        std::string sachbereich;
        std::optional<int> mzi;
    };

    explicit DataField(Content content) : content_(std::move(content)) {}
    ~DataField() override;

    /// The field's path.
    const std::string& getId() const { return content_.id; }
    const std::string& getValue() const { return content_.value; }
    /// The name of its formatter.
    const std::string& getFormat() const { return content_.format; }

    /// The code number.
    const std::string& getKennzahl() const { return content_.kennzahl; }
    bool hasKennzahl() const { return !content_.kennzahl.empty(); }
    /// The two-digit subject area that goes with the code number.
    const std::string& getSachbereich() const { return content_.sachbereich; }
    bool hasSachbereich() const { return !content_.sachbereich.empty(); }
    /// The row.
    int getMzi() const { return content_.mzi.value_or(0); }
    bool hasMzi() const { return content_.mzi.has_value(); }

private:
    Content content_;
};

class DORV_EXPORT DataItemDataField final : public DataField {
public:
    DataItemDataField(Content content, BaseIntrusivePtr<AbstractDataItem> item)
        : DataField(std::move(content)), item_(std::move(item)) {}

    /// May be null.
    const BaseIntrusivePtr<AbstractDataItem>& getDataItem() const { return item_; }
    /// Whether the value belongs to a participant.
    bool hasUntersachbereich() const;

private:
    BaseIntrusivePtr<AbstractDataItem> item_;
};

}  // namespace dorv::print2
