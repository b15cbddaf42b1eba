# Writes the package's copyright file in Debian's machine-readable format
# from the licence files of the repository, so each licence text has one
# home: LICENSE for the program, assets/fonts/LICENSE for the embedded font.

# TEXT as the continuation lines of a field: each line indented by one
# space, an empty line as " .".
function(korbelin_field_lines text out)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()

# FILE's first paragraph (its copyright notices) and the rest (the licence).
function(korbelin_split_licence file notices licence)
  file(READ ${file} text)
  string(FIND "${text}" "\n\n" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${file}: expected its copyright notices, a blank line, then the licence")
  endif()
  string(SUBSTRING "${text}" 0 ${end} head)
  math(EXPR end "${end} + 2")
  string(SUBSTRING "${text}" ${end} -1 rest)
  set(${notices} "${head}" PARENT_SCOPE)
  set(${licence} "${rest}" PARENT_SCOPE)
endfunction()

function(korbelin_write_debian_copyright template output)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE program)
  if(NOT program MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
    message(FATAL_ERROR "LICENSE: expected the MIT licence with one copyright line")
  endif()
  set(programCopyright ${CMAKE_MATCH_1})
  korbelin_field_lines("${CMAKE_MATCH_2}" programLicence)

  set(fontFile ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${fontFile})
  korbelin_split_licence(${fontFile} notices licence)
  korbelin_field_lines("${notices}" fontCopyright)
  korbelin_field_lines("${licence}" fontLicence)

  configure_file(${template} ${output} @ONLY)
endfunction()
