#pragma once

#include <optional>

namespace korbelin {

// Some of Qt's drawing, its image fill above all, runs on 256-bit AVX
// instructions and returns with the upper halves of the vector registers
// still marked in use. Our own arithmetic is plain SSE2, and on processors
// that track that state every SSE2 instruction after it waits on the stale
// halves: the force sum then takes twice as long. So wherever control comes
// back to our arithmetic from Qt's drawing, the halves are cleared first
// (vzeroupper), which changes no result.
//
// Clears them on a processor with AVX enabled; elsewhere does nothing.
void clearUpperVectorState();

// Whether the upper halves are in use, where the processor can tell (XGETBV
// with ECX = 1); empty where it cannot.
std::optional<bool> upperVectorStateInUse();

}  // namespace korbelin
