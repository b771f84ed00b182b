#pragma once

#include <cstddef>

// Every benchmark program replaces the global operator new to count heap allocations
// (one thread: the frame loop's). Read the count before and after the work measured.
namespace rimbench {
size_t allocations();
}
