# Fails when a source file includes a header of a layer above its own, or
# when a layer that must stay free of Qt includes a Qt header. The layers,
# from the bottom: model, plot, ui/handlers, ui, app.
# Usage: cmake -DSOURCE_DIR=<the source tree> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.22)

set(layers model plot ui/handlers ui app)
set(qtFree model plot ui/handlers)

# The layer of a path relative to the source tree (a file, or the header
# named in an include), or an empty string.
function(layerOf path out)
  set(found "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    # The longest match wins, so ui/handlers/... is not taken for ui.
    if(head STREQUAL "${layer}/")
      string(LENGTH "${found}" foundLength)
      if(length GREATER foundLength)
        set(found ${layer})
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(layer IN LISTS layers)
  list(FIND layers ${layer} level)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source IN LISTS sources)
    layerOf(${source} own)
    if(NOT own STREQUAL layer)
      continue()  # a file of a layer inside this folder, seen with that layer
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        layerOf(${CMAKE_MATCH_1} included)
        if(included)
          list(FIND layers ${included} includedLevel)
          if(includedLevel GREATER level)
            list(APPEND faults "${source}: ${layer} includes ${CMAKE_MATCH_1} from ${included}, a layer above it")
          endif()
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*[^>]*)>" AND layer IN_LIST qtFree)
        list(APPEND faults "${source}: ${layer} includes the Qt header ${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Includes against the layering (model, plot, ui/handlers, ui, app):\n  ${report}")
endif()
message(STATUS "Every include points down the layers")
