# The program's layers, from the bottom: each is a folder that builds one
# target, with the folders whose headers it may include. This list is the
# one home of the layering: the build gives each target the headers of its
# own folder and of the folders it uses and no others, so that an include
# that points up does not compile, and the Layering test checks every source
# against the same list. Each entry: folder|target|used folders.
set(KORBELIN_LAYERS
  "model|korbelin_model|"
  "plot|korbelin_plot|model"
  "ui/handlers|korbelin_handlers|plot,model"
  "ui/controls|korbelin_controls|ui/handlers,model"
  "ui/pictures|korbelin_pictures|model"
  "ui/canvas|korbelin_canvas|ui/controls,plot,model"
  "ui/access|korbelin_access|ui/canvas,ui/controls,ui/handlers,plot,model"
  "ui/window|korbelin_ui|ui/access,ui/canvas,ui/pictures,ui/controls,ui/handlers,plot,model"
  "app|korbelin|ui/window")
# The folders that know no toolkit.
set(KORBELIN_QT_FREE_LAYERS model plot ui/handlers)

# Sets out of one entry: <prefix>_FOLDER, <prefix>_TARGET, <prefix>_USES.
macro(korbelin_split_layer entry prefix)
  string(REPLACE "|" ";" _parts "${entry}")
  list(GET _parts 0 ${prefix}_FOLDER)
  list(GET _parts 1 ${prefix}_TARGET)
  list(GET _parts 2 _uses)
  string(REPLACE "," ";" ${prefix}_USES "${_uses}")
endmacro()

# The entry whose FOLDER or TARGET (by) is value: sets <prefix>_FOLDER,
# <prefix>_TARGET and <prefix>_USES in the caller, all empty when none is.
function(korbelin_find_layer by value prefix)
  foreach(field FOLDER TARGET USES)
    set(${prefix}_${field} "" PARENT_SCOPE)
  endforeach()
  foreach(entry IN LISTS KORBELIN_LAYERS)
    korbelin_split_layer("${entry}" layer)
    if(layer_${by} STREQUAL value)
      foreach(field FOLDER TARGET USES)
        set(${prefix}_${field} "${layer_${field}}" PARENT_SCOPE)
      endforeach()
      return()
    endif()
  endforeach()
endfunction()

# Makes a target of this folder one of the layers: its headers are seen,
# under their path from the top of the tree, by it and by the targets that
# link it; it links the layers it uses, and the project's options.
function(korbelin_layer target)
  korbelin_find_layer(TARGET ${target} own)
  if(NOT own_FOLDER)
    message(FATAL_ERROR "${target} is not a target of cmake/Layers.cmake")
  endif()
  set(folder ${own_FOLDER})
  # A tree of this layer's own: <build>/layers/<target>/<folder> stands for
  # the source folder.
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
  target_compile_features(${target} ${scope} cxx_std_20)
  foreach(used IN LISTS own_USES)
    korbelin_find_layer(FOLDER ${used} usedLayer)
    if(NOT usedLayer_TARGET)
      message(FATAL_ERROR "${folder} uses ${used}, which is not a layer of cmake/Layers.cmake")
    endif()
    target_link_libraries(${target} ${scope} ${usedLayer_TARGET})
  endforeach()
  target_link_libraries(${target} PRIVATE korbelin_options)
endfunction()
