# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the
# project, through korbelin_options, which all of them link. Any undefined
# behaviour stops the program at its first report.
option(KORBELIN_SANITIZE
  "Build with AddressSanitizer and UndefinedBehaviorSanitizer (GCC or Clang)" OFF)

if(KORBELIN_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "KORBELIN_SANITIZE needs GCC or Clang, not ${CMAKE_CXX_COMPILER_ID}")
  endif()
  # float-cast-overflow: a double too large for the float of a plot
  # coordinate; GCC leaves it out of "undefined".
  set(korbelin_sanitizers
    -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all)
  target_compile_options(korbelin_options INTERFACE
    ${korbelin_sanitizers} -fno-omit-frame-pointer -fno-optimize-sibling-calls)
  target_link_options(korbelin_options INTERFACE ${korbelin_sanitizers})
endif()
