# Run by CPack on the staged install tree, before it builds the Debian
# package (CPACK_PRE_BUILD_SCRIPTS):
#
# - strips the compiler's notes (.comment, .note) from the programs and
#   libraries, as Debian's own packaging does;
# - derives Depends: dpkg-shlibdeps names the packages of the libraries that
#   the programs and libraries link, and dpkg those that hold the Qt plugins
#   loaded at run time (CPACK_KORBELIN_RUNTIME_PLUGINS lists their files),
#   joined so that a package named twice appears once, with the stricter
#   version.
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
  find_program(shlibdeps dpkg-shlibdeps)
  find_program(dpkgQuery dpkg-query)
  find_program(perl perl)
  if(NOT shlibdeps OR NOT dpkgQuery OR NOT perl)
    message(FATAL_ERROR "the Debian package's dependencies are derived with dpkg-shlibdeps "
      "and dpkg-query: install the Debian package dpkg-dev")
  endif()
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
  set(relations "${CMAKE_MATCH_1}")

  # The package of each plugin file, as dpkg knows it (under the path as
  # given, else the one its links lead to).
  file(STRINGS "${CPACK_KORBELIN_RUNTIME_PLUGINS}" plugins)
  foreach(plugin IN LISTS plugins)
    file(REAL_PATH "${plugin}" real)
    foreach(path IN ITEMS "${plugin}" "${real}")
      execute_process(COMMAND ${dpkgQuery} -S "${path}"
        RESULT_VARIABLE result OUTPUT_VARIABLE owner ERROR_QUIET)
      if(result EQUAL 0)
        break()
      endif()
    endforeach()
    if(NOT result EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)(:[^:, ]+)?: ")
      message(FATAL_ERROR "the Qt plugin ${plugin} belongs to no Debian package: "
        "a Debian package of Korbelin needs Debian's Qt")
    endif()
    string(APPEND relations ", ${CMAKE_MATCH_1} (>= ${CPACK_KORBELIN_QT_AT_LEAST})")
  endforeach()

  # dpkg's own relation code (Debian package libdpkg-perl, which
  # dpkg-shlibdeps runs on) drops every relation that another one implies.
  execute_process(
    COMMAND ${perl} -MDpkg::Deps -MDpkg::Deps::KnownFacts -e [[
      my $deps = deps_parse(deps_concat(@ARGV)) or die "unreadable relations\n";
      $deps->simplify_deps(Dpkg::Deps::KnownFacts->new());
      $deps->sort();
      print $deps->output();
    ]] "${CPACK_DEBIAN_PACKAGE_DEPENDS}" "${relations}"
    RESULT_VARIABLE result OUTPUT_VARIABLE depends ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not join the dependencies: ${error}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
endif()
