#pragma once

// Symbols are hidden by default. This marks what a shared library offers to other modules.

#define DORV_EXPORT __attribute__((visibility("default")))
