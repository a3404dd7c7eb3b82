#pragma once

// The values that a declaration gives in its headers beside the fields, and where each stands in the text.
//
//     for (const HeaderValue& value : headerValues()) { value.read(block) ... partOf(element.path) == value.part }

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "comp/dorvqim2/data/qim_erkl_daten.h"

namespace dorv::fuzz {

/// Read from the payload header, its maker, the record header or the return transmission: an element's whole text,
/// or one of its attributes.
struct HeaderValue {
    /// The innermost part of the declaration that it stands in, as `partOf` tells it.
    std::string_view part;
    std::string_view element;
    /// Empty for the element's text.
    std::string_view attribute;
    std::function<std::string(const qim2::QIMErklDaten&)> read;
    /// The record header keeps it among the fields, where a field of its name may give it instead.
    bool isField = false;
    /// The flat dialect skips it.
    bool isOnlyInForms = false;

    /// Such as "Empfaenger" or "Empfaenger@id".
    std::string name() const;
};

const std::vector<HeaderValue>& headerValues();

/// The local names of the elements that hold one.
const std::vector<std::string_view>& headerElementNames();

/// The innermost part of a declaration that holds header values, from "Nutzdatenblock" to "Rueckuebermittlung", that
/// an element with this path of local names stands in or is; empty for none. Other elements may lie between two
/// parts, and a part found where it does not belong is an element like any other.
std::string_view partOf(std::string_view path);

}  // namespace dorv::fuzz
