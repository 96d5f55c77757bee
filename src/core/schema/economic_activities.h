#pragma once

#include "store/declare.h"

namespace kolt {

/// A class of the CZ-NACE classification of economic activities.
#define CZNACE25(F)                                            \
    F(chodnota, Code(10),  "Kód", Indexed)    /* code */       \
    F(zkrtext,  Name(100), "Název", Indexed)  /* short text */
KOLT_TABLE(Cznace25, cznace25, CZNACE25, "Klasifikace ekonomických činností CZ-NACE")

} // namespace kolt
