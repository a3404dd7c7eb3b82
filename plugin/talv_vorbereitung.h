#pragma once

// The fixation class that the print template names: the variables of any declaration, and who helped with this one.

#include <list>
#include <string>

#include "host/print2/print_classes.h"

namespace dorv::talv {

class TALVVorbereitung final : public print2::FormatFixationExternalClass {
public:
    void evaluate(print2::FormatState* state, const std::list<std::string>& texte,
                  const print2::SimplyTypedMap* parameter, print2::SimplyTypedMap* ausgabe) override;
};

}  // namespace dorv::talv
