#pragma once

// The requirements that recur among the rules.
//
//     total(6006302, sum({6005902, 6005402}))
//     forbidden(6003703).where(in(LEGAL_FORM, CORPORATIONS))

#include "talv_2015/rules/language/conditions.h"

namespace dorv_77_2015 {

struct Requirement {
    /// The same requirement, in force only where `guard` holds.
    Requirement where(Condition guard) &&;

    Condition violated;
};

Requirement required(Field field);
Requirement forbidden(const Fields& fields);
/// Whoever gives one of `given` must give one of `needed`.
Requirement needs(const Fields& given, const Fields& needed);
/// All of the fields or none.
Requirement together(const Fields& fields);

/// The field equals what is computed, whichever fields are given.
Requirement equals(Field field, Number computed);
/// `equals`, once the field and one of the computation's fields are given.
Requirement total(Field field, Number computed);
/// `equals`, once the field or one of the computation's fields is given.
Requirement balance(Field field, Number computed);
/// The amount has arrived unchanged, where both fields are given.
Requirement carriedOver(Field source, Field target);
/// The texts are the same, byte for byte, where both are given.
Requirement identical(Field a, Field b);

}  // namespace dorv_77_2015
