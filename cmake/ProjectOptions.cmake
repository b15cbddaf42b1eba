# Compiler settings shared by every target of the project, linked PRIVATE.
add_library(korbelin_options INTERFACE)
add_library(Korbelin::options ALIAS korbelin_options)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(korbelin_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    # The force sum and the profile laws must give the same last bit whether a
    # value is computed step by step or in a hoisted loop: never fuse a
    # multiply and an add.
    -ffp-contract=off)
elseif(MSVC)
  target_compile_options(korbelin_options INTERFACE /W4 /fp:precise)
endif()

# Warnings stop the build where the suite is run for a change (quickstart
# test, and so CI).
option(KORBELIN_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(KORBELIN_WARNINGS_AS_ERRORS)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(korbelin_options INTERFACE -Werror)
  elseif(MSVC)
    target_compile_options(korbelin_options INTERFACE /WX)
  endif()
endif()
