#pragma once

// This process's resident memory, from Linux's /proc/self.

#include <unistd.h>
#include <fstream>
#include <string>

namespace korbelin::test {

// Under AddressSanitizer freed memory is held back in quarantine and every
// allocation carries red zones, so resident memory says little of what the
// program keeps; LeakSanitizer watches for leaks instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool underAddressSanitizer = true;
#else
inline constexpr bool underAddressSanitizer = false;
#endif
#else
inline constexpr bool underAddressSanitizer = false;
#endif

// Resident memory now, in bytes; 0 where it cannot be read.
inline long long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long sizePages = 0;
  long long residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) {
    return 0;
  }
  return residentPages * sysconf(_SC_PAGESIZE);
}

// The most resident memory since start or since the last resetPeakResident,
// in bytes (VmHWM); 0 where it cannot be read.
inline long long peakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long long kib = 0;
      return status >> kib ? kib * 1024 : 0;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

// Lowers the peak to the resident memory of now; false where Linux does not
// allow it.
inline bool resetPeakResident() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
  clearRefs.flush();
  return static_cast<bool>(clearRefs);
}

}  // namespace korbelin::test
