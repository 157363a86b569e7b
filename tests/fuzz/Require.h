#pragma once
// A broken property of a fuzz target: says which one, then stops as a
// crash, so that libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

#define require(ok)                                                                   \
    do {                                                                              \
        if (!(ok)) {                                                                  \
            std::fprintf(stderr, "property broken at line %d: %s\n", __LINE__, #ok); \
            std::abort();                                                             \
        }                                                                             \
    } while (false)
