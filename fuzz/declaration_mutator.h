#pragma once

// Changes that make another declaration of a declaration. Most keep every value in its format, since one that is not
// stops the check before the rules.

#include "fuzz/options.h"
#include "fuzz/xml_mutator.h"

namespace dorv::fuzz {

void mutateDeclaration(XmlMutator& mutator);

}  // namespace dorv::fuzz
