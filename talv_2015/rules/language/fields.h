#pragma once

// How a rule names fields. The participant is never named: a rule reads the fields of the one that it is checking.
//
//     6000023            the field, which has a single row
//     row(6007012)       the field in the row that is being checked
//     column(6007012)    all rows of the field

#include <initializer_list>
#include <string>
#include <vector>

namespace dorv_77_2015 {

enum class Rows { FIRST, CURRENT, ALL };

class Field {
public:
    constexpr Field(int number, Rows rows = Rows::FIRST) : number_(number), rows_(rows) {}
    /// The fields of the record header have names in place of numbers.
    constexpr Field(const char* name) : name_(name) {}

    std::string name() const { return name_ != nullptr ? name_ : std::to_string(number_); }
    constexpr Rows rows() const { return rows_; }

private:
    const char* name_ = nullptr;
    int number_ = 0;
    Rows rows_ = Rows::FIRST;
};

constexpr Field row(int number) {
    return {number, Rows::CURRENT};
}

constexpr Field column(int number) {
    return {number, Rows::ALL};
}

/// One field or several; `+` joins two lists.
class Fields {
public:
    Fields() = default;
    Fields(std::initializer_list<Field> fields);
    Fields(Field field);
    Fields(int number);
    Fields(const char* name);

    Fields& operator+=(const Fields& more);

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    bool empty() const { return fields_.empty(); }

private:
    std::vector<Field> fields_;
};

Fields operator+(Fields some, const Fields& more);

}  // namespace dorv_77_2015
