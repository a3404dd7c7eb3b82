// A plug-in whose initialisation throws an exception of a class that only it knows.

#include <exception>

#include "host/plugin2/factories.h"
#include "util/latin9.h"

extern "C" DORV_EXPORT bool dorv_plugin2_initialize(void*) {
    struct Failure : std::exception {
        const char* what() const noexcept override { return "Störung für 5 €"_l9; }
    };
    throw Failure();
}
