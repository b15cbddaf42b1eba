#include "ui/canvas/VectorState.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define KORBELIN_X86_VECTOR_STATE 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace korbelin {

#ifdef KORBELIN_X86_VECTOR_STATE

namespace {

// AVX on the processor and enabled by the operating system.
bool hasAvx() {
  static const bool avx = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
  }();
  return avx;
}

__attribute__((target("avx"))) void zeroUpperHalves() { _mm256_zeroupper(); }

constexpr unsigned ymmStateBit = 1U << 2;  // XCR0 and XINUSE bit of the AVX state

}  // namespace

void clearUpperVectorState() {
  if (hasAvx()) {
    zeroUpperHalves();
  }
}

std::optional<bool> upperVectorStateInUse() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  constexpr unsigned xgetbvWithEcx1 = 1U << 2;  // CPUID leaf 0xD, subleaf 1, EAX
  if (!hasAvx() || __get_cpuid_count(0xD, 1, &eax, &ebx, &ecx, &edx) == 0 ||
      (eax & xgetbvWithEcx1) == 0) {
    return std::nullopt;
  }
  unsigned low = 0;
  unsigned high = 0;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1U));
  return (low & ymmStateBit) != 0;
}

#else

void clearUpperVectorState() {}

std::optional<bool> upperVectorStateInUse() { return std::nullopt; }

#endif

}  // namespace korbelin
