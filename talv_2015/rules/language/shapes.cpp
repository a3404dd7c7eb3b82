#include "talv_2015/rules/language/shapes.h"

#include <utility>

namespace dorv_77_2015 {

Requirement Requirement::where(Condition guard) && {
    return {std::move(guard) && std::move(violated)};
}

Requirement required(Field field) {
    return {none(field)};
}

Requirement forbidden(const Fields& fields) {
    return {any(fields)};
}

Requirement needs(const Fields& given, const Fields& needed) {
    return {none(needed) && any(given)};
}

Requirement together(const Fields& fields) {
    return {some(fields)};
}

Requirement equals(Field field, Number computed) {
    return {amount(field) != std::move(computed)};
}

Requirement total(Field field, Number computed) {
    Condition bothSidesGiven = all(field) && any(computed.fields);
    return equals(field, std::move(computed)).where(std::move(bothSidesGiven));
}

Requirement balance(Field field, Number computed) {
    Condition eitherSideGiven = any(field + computed.fields);
    return equals(field, std::move(computed)).where(std::move(eitherSideGiven));
}

Requirement carriedOver(Field source, Field target) {
    return total(target, amount(source));
}

Requirement identical(Field a, Field b) {
    return {differentText(a, b)};
}

}  // namespace dorv_77_2015
