#pragma once

// Changes that make another declaration of a declaration. Most keep every value in its format, since one that is not
// stops the check before the rules.

#include <string_view>

#include "fuzz/xml_mutator.h"
#include "host/plugin2/standin/request.h"

namespace dorv::fuzz {

void mutateDeclaration(XmlMutator& mutator);

// An input is plain XML, which talv-host takes as it is. It names its options in a processing instruction:
//
//     <?host --first-page?>

standin::Flags flagsOf(std::string_view xml);
/// The dialect that the text seems to be in, or with "--other-dialect" the other one.
bool isReadAsForms(std::string_view xml);
/// Only with "--print", since loading the template takes several times as long as all the rest.
bool isPrinted(std::string_view xml);

}  // namespace dorv::fuzz
