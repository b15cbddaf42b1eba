# Fails when a source file includes a header of a folder that its own layer
# may not use (cmake/Layers.cmake), reaches a header by a relative path, or,
# in a layer that must stay free of Qt, includes a Qt header. The build
# already refuses such an include; this names every one at once, also in
# files that no target compiles.
# Usage: cmake -DSOURCE_DIR=<the source tree> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.22)

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(folders "")
foreach(entry IN LISTS KORBELIN_LAYERS)
  korbelin_split_layer("${entry}" layer)
  list(APPEND folders ${layer_FOLDER})
  set(uses_${layer_TARGET} ${layer_USES})
endforeach()

# The layer folder of a path relative to the source tree (a file, or the
# header named in an include), or an empty string; the longest match wins,
# so ui/handlers/... is not taken for ui.
function(layerOf path out)
  set(found "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${folder}/")
      string(LENGTH "${found}" foundLength)
      if(length GREATER foundLength)
        set(found ${folder})
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(entry IN LISTS KORBELIN_LAYERS)
  korbelin_split_layer("${entry}" layer)
  set(folder ${layer_FOLDER})
  set(allowed ${folder} ${layer_USES})
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    layerOf(${source} own)
    if(NOT own STREQUAL folder)
      continue()  # a file of a layer inside this folder, seen with that layer
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        if(header MATCHES "(^|/)\\.\\./")
          list(APPEND faults "${source}: includes ${header} by a relative path")
          continue()
        endif()
        layerOf(${header} included)
        if(included AND NOT included IN_LIST allowed)
          list(APPEND faults "${source}: ${folder} includes ${header} from ${included}, which it may not use")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*[^>]*)>" AND folder IN_LIST KORBELIN_QT_FREE_LAYERS)
        list(APPEND faults "${source}: ${folder} includes the Qt header ${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  list(JOIN folders ", " order)
  message(FATAL_ERROR "Includes against the layering (${order}):\n  ${report}")
endif()
message(STATUS "Every include points down the layers")
