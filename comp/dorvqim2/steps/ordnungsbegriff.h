#pragma once

// How a data type builds the order key, which stands in for the tax number of a new case.

#include <string>

#include "comp/dorvqim2/result/processing_context.h"

namespace dorv::qim2 {

class QIMErklDaten;

class IOrdnungsbegriff {
public:
    virtual ~IOrdnungsbegriff() = default;

    /// 13 characters, or another number of them when the declaration lacks a part.
    virtual std::string bildeOrdnungsbegriff(IFlagSource& data, QIMErklDaten& erkl, const ProcessingContext& ctx) = 0;
};

}  // namespace dorv::qim2
