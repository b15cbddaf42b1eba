# The hardening a Linux distribution builds its programs with, for every
# target of the project through korbelin_options: position-independent
# executables, a strong stack protector, format-string errors, read-only
# relocations bound at start-up (full RELRO with bind-now), and fortified
# libc calls in optimised builds.
option(KORBELIN_HARDENING "Build with the distribution's usual hardening flags" ON)

if(KORBELIN_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckPIESupported)
  check_pie_supported(OUTPUT_VARIABLE pieMessage LANGUAGES CXX)
  if(CMAKE_CXX_LINK_PIE_SUPPORTED)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  else()
    message(STATUS "Position-independent executables are not supported here: ${pieMessage}")
  endif()

  target_compile_options(korbelin_options INTERFACE
    -fstack-protector-strong -Wformat -Werror=format-security)

  # Fortified calls need the optimiser (without it glibc warns and checks
  # nothing), and the sanitizers check the same calls better on their own.
  # Flags that already choose a level are left alone.
  set(givenFlags ${CMAKE_CXX_FLAGS})
  foreach(config IN ITEMS RELEASE RELWITHDEBINFO MINSIZEREL)
    string(APPEND givenFlags " ${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
  if(NOT KORBELIN_SANITIZE AND NOT givenFlags MATCHES "_FORTIFY_SOURCE")
    target_compile_options(korbelin_options INTERFACE
      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()

  include(CheckLinkerFlag)
  check_linker_flag(CXX "LINKER:-z,relro,-z,now" KORBELIN_LINKER_HAS_RELRO_NOW)
  if(KORBELIN_LINKER_HAS_RELRO_NOW)
    target_link_options(korbelin_options INTERFACE "LINKER:-z,relro,-z,now")
  endif()
endif()
