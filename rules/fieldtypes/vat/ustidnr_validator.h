#pragma once

// The VAT identification numbers of the 28 member states.
//
//     UstIdNrValidatorRegistry::getInstance().getValidator("AT")->validate("U12345675")

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace mirdakrules_25_0 {

class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    /// `rest` is the number without its country prefix. Never throws.
    virtual bool validate(std::string_view rest) const = 0;
    virtual std::string getLaenderkuerzel() const = 0;
};

/// Creates a country's validator on first request and keeps it. Any thread may ask.
class UstIdNrValidatorRegistry {
public:
    static UstIdNrValidatorRegistry& getInstance();

    /// Null for an unknown prefix. Greece has "EL".
    const IUstIdNrValidator* getValidator(std::string_view laenderkuerzel);

    /// False if the prefix already has a validator, which then stays.
    bool addValidator(std::string_view laenderkuerzel, std::unique_ptr<IUstIdNrValidator> validator);

    /// Null for an unknown prefix.
    static std::unique_ptr<IUstIdNrValidator> erzeugeValidator(std::string_view laenderkuerzel);

private:
    UstIdNrValidatorRegistry() = default;

    const IUstIdNrValidator* finde(std::string_view laenderkuerzel);

    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<IUstIdNrValidator>, std::less<>> validatoren_;
};

}  // namespace mirdakrules_25_0
