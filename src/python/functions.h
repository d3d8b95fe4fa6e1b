#pragma once
// The module's functions, one declaration per entry of the function table in module.cpp.
// Each group of functions lives in its own file beside this one.

#include "python/binding.h"

namespace morvane_py {

}  // namespace morvane_py
