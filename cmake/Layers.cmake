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

# The folder of a layer's target, or an empty string.
function(korbelin_layer_of_target target out)
  set(${out} "" PARENT_SCOPE)
  foreach(entry IN LISTS KORBELIN_LAYERS)
    korbelin_split_layer("${entry}" layer)
    if(layer_TARGET STREQUAL target)
      set(${out} ${layer_FOLDER} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# The target of a layer's folder.
function(korbelin_target_of_layer folder out)
  foreach(entry IN LISTS KORBELIN_LAYERS)
    korbelin_split_layer("${entry}" layer)
    if(layer_FOLDER STREQUAL folder)
      set(${out} ${layer_TARGET} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${folder} is not a layer of cmake/Layers.cmake")
endfunction()

# Makes a target of this folder one of the layers: its headers are seen,
# under their path from the top of the tree, by it and by the targets that
# link it; it links the layers it uses, and the project's options.
function(korbelin_layer target)
  korbelin_layer_of_target(${target} folder)
  if(NOT folder)
    message(FATAL_ERROR "${target} is not a target of cmake/Layers.cmake")
  endif()
  foreach(entry IN LISTS KORBELIN_LAYERS)
    korbelin_split_layer("${entry}" layer)
    if(layer_TARGET STREQUAL target)
      set(uses ${layer_USES})
    endif()
  endforeach()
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
  foreach(used IN LISTS uses)
    korbelin_target_of_layer(${used} usedTarget)
    target_link_libraries(${target} ${scope} ${usedTarget})
  endforeach()
  target_link_libraries(${target} PRIVATE korbelin_options)
endfunction()
