# Writes the AppStream metainfo from its template: the application's id, the
# developer with an id of the same reverse-DNS domain, and the homepage and
# the screenshot's address where the packager gave them (an empty address
# leaves its element out; none is made up).
#
#   korbelin_write_metainfo(TEMPLATE OUTPUT HOMEPAGE_URL SCREENSHOT_URL)
#
# Needs KORBELIN_APP_ID and KORBELIN_DEVELOPERS, the developers' name.

# TEXT with the characters that XML gives a meaning escaped.
function(korbelin_xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Fails unless URL is empty or a whole http or https address.
function(korbelin_check_url variable url)
  if(NOT url STREQUAL "" AND NOT url MATCHES "^https?://[^/ \t\n]+(/[^ \t\n]*)?$")
    message(FATAL_ERROR "${variable} is \"${url}\"; give a whole address such as "
      "https://host/path, or leave it empty")
  endif()
endfunction()

function(korbelin_write_metainfo template output homepage screenshot)
  korbelin_check_url(KORBELIN_HOMEPAGE_URL "${homepage}")
  korbelin_check_url(KORBELIN_SCREENSHOT_URL "${screenshot}")
  string(REGEX REPLACE "\\.[^.]+$" "" developerId "${KORBELIN_APP_ID}")
  set(developers "${KORBELIN_DEVELOPERS}")

  set(addresses "")
  if(NOT homepage STREQUAL "")
    korbelin_xml_escape("${homepage}" homepage)
    string(APPEND addresses "  <url type=\"homepage\">${homepage}</url>\n")
  endif()
  if(NOT screenshot STREQUAL "")
    korbelin_xml_escape("${screenshot}" screenshot)
    string(APPEND addresses
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>The wind profile over open grassland at 20.5 m/s</caption>\n"
      "      <image>${screenshot}</image>\n"
      "    </screenshot>\n"
      "  </screenshots>\n")
  endif()
  string(REGEX REPLACE "\n$" "" addresses "${addresses}")

  file(READ ${template} text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
  string(CONFIGURE "${text}" text @ONLY)
  # The line of an empty placeholder goes with it.
  string(REGEX REPLACE "\n[ \t]*\n" "\n" text "${text}")
  # Written only when it changes, so that a new configure rebuilds nothing.
  set(old "")
  if(EXISTS ${output})
    file(READ ${output} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${output} "${text}")
  endif()
endfunction()
