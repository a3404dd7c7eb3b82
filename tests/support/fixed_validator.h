#pragma once

// A validator that finds nothing, for code that only asks it for the meta model or the descriptor.

#include <map>
#include <string>

#include "rules/api/mr_validator.h"

namespace mirdakrules_25_0::test {

struct FixedValidator : IMRValidator {
    void checkAll(IDaten*, const ApplikationsBedingungen&, IErgebnis*, const ValidierungsModus*, ILogger*) override {}
    void check(IDaten*, const IdentifierMenge&, const ApplikationsBedingungen&, IErgebnis*, const ValidierungsModus*,
               ILogger*) override {}
    const IMetaDatenartVZApp* getMeta() override { return meta; }
    boost::any getInfo(const std::string& key) override { return info.at(key); }

    const IMetaDatenartVZApp* meta = nullptr;
    std::map<std::string, boost::any> info;
};

}  // namespace mirdakrules_25_0::test
