#pragma once

// Changes that make another declaration of a declaration. Most keep every value in its format, since one that is not
// stops the check before the rules. Others go for the headers: a character that needs XML 1.1 or that a parser
// changes, an element given twice, an element inside a value's text.

#include "fuzz/options.h"
#include "fuzz/xml_mutator.h"

namespace dorv::fuzz {

void mutateDeclaration(XmlMutator& mutator);

}  // namespace dorv::fuzz
