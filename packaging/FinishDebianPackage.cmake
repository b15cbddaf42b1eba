# Run by CPack on the staged install tree, before it builds the Debian
# package (CPACK_PRE_BUILD_SCRIPTS):
#
# - strips the compiler's notes (.comment, .note) from the programs and
#   libraries, as Debian's own packaging does;
# - joins the dependencies that dpkg-shlibdeps finds to those named by hand,
#   so that a package named by both appears once, with the stricter version.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(stage ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB_RECURSE staged LIST_DIRECTORIES false ${stage}/*)
set(elfFiles "")
foreach(path IN LISTS staged)
  if(NOT IS_SYMLINK ${path})
    file(READ ${path} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
      list(APPEND elfFiles ${path})
    endif()
  endif()
endforeach()

if(CPACK_STRIP_FILES AND CPACK_KORBELIN_STRIP)
  foreach(path IN LISTS elfFiles)
    execute_process(
      COMMAND ${CPACK_KORBELIN_STRIP} --remove-section=.comment --remove-section=.note ${path}
      RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "could not strip ${path}: ${error}")
    endif()
  endforeach()
endif()

if(CPACK_DEBIAN_PACKAGE_SHLIBDEPS AND elfFiles)
  find_program(shlibdeps dpkg-shlibdeps REQUIRED)
  find_program(perl perl REQUIRED)
  # dpkg-shlibdeps wants to run inside a Debian source tree.
  set(work ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
  file(REMOVE_RECURSE ${work})
  file(WRITE ${work}/debian/control "")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${shlibdeps} -O ${elfFiles}
    WORKING_DIRECTORY ${work}
    RESULT_VARIABLE result OUTPUT_VARIABLE found ERROR_VARIABLE error
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=(.*)$")
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${error}")
  endif()
  set(found ${CMAKE_MATCH_1})

  # dpkg's own relation code (Debian package libdpkg-perl, which
  # dpkg-shlibdeps runs on) drops every relation that another one implies.
  execute_process(
    COMMAND ${perl} -MDpkg::Deps -MDpkg::Deps::KnownFacts -e [[
      my $deps = deps_parse(deps_concat(@ARGV)) or die "unreadable relations\n";
      $deps->simplify_deps(Dpkg::Deps::KnownFacts->new());
      $deps->sort();
      print $deps->output();
    ]] "${CPACK_DEBIAN_PACKAGE_DEPENDS}" "${found}"
    RESULT_VARIABLE result OUTPUT_VARIABLE depends ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not join the dependencies: ${error}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
endif()
