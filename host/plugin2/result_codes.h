#pragma once

// The codes with which a service answers the host. All but the first three are hard failures.

namespace dorv::plugin2::iface::code {

inline constexpr int OK = 0;
inline constexpr int ERRORS_FOUND = 610001002;
inline constexpr int HINTS_FOUND = 610001003;

inline constexpr int GENERAL_FAILURE = 610001001;
inline constexpr int NO_SELECT_LIST = 610001008;
/// The payload or one of its blocks is not of the expected type.
inline constexpr int INCONSISTENT_STATE = 610001017;
inline constexpr int INTERNAL_ERROR = 610001032;
inline constexpr int INVALID_RECIPIENT = 610001038;
inline constexpr int WRONG_PERIOD = 610001044;
inline constexpr int DUPLICATE_TICKET = 610001865;

inline constexpr int WRITE_FAILED = 610301001;
inline constexpr int READ_FAILED = 610301006;
/// The declaration holds a field that only enrichment may insert.
inline constexpr int INSERTED_FIELD = 610301106;
inline constexpr int SEVERAL_NUTZDATEN = 610301109;
inline constexpr int SEVERAL_BLOCKS = 610301110;

}  // namespace dorv::plugin2::iface::code
