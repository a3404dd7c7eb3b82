#pragma once

// How identifiers and messages are spelled in a test case.

#include <string>
#include <string_view>

namespace mirdakrules_25_0 {

class DatenWrapper;
class IIdentifier;

/// The sub-area, then each step of the path with its index: "/A/B/C" at (1, 5) in sub-area 2 is "/[2]/A[1]/B[]/C[5]".
std::string formatiereIdentifier(const IIdentifier& id);

/// The text as an attribute value without a line break. A control character that XML cannot hold becomes "?".
std::string maskiereXml(std::string_view text);

/// Turns each recorded field name between two "$" of an escaped message into its escaped identifier text, so that the
/// test case does not depend on how the caller names its fields.
std::string ersetzeFeldnamen(const DatenWrapper& daten, const std::string& text);

}  // namespace mirdakrules_25_0
