/*
 * Builds the field lists that rules are written with and joins them in the order given, keeping
 * duplicates, as nothing sorts or filters the vector.
 */
#include "talv_2015/rules/language/fields.h"

namespace dorv_77_2015 {

Fields::Fields(std::initializer_list<Field> fields) : fields_(fields) {}

Fields::Fields(Field field) : fields_{field} {}

Fields::Fields(int number) : Fields(Field(number)) {}

Fields::Fields(const char* name) : Fields(Field(name)) {}

Fields& Fields::operator+=(const Fields& more) {
    fields_.insert(fields_.end(), more.begin(), more.end());
    return *this;
}

Fields operator+(Fields some, const Fields& more) {
    some += more;
    return some;
}

}  // namespace dorv_77_2015
