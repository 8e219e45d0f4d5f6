# The layers of the program, each a library of its own. A layer's headers are found only by
# the targets that link it: every layer has an include root of its own in the build tree that
# holds nothing but a link to its folder, so "ds/DsModel.h" is found by a target that links the
# format layer and by no other. An include against the layering therefore fails to compile.

# zr9_layer(<target> <folder>): <folder> (relative to the source root, e.g. "tools/gamegen")
# holds the headers of <target>, included as "<folder>/Header.h".
function(zr9_layer target folder)
  set(root "${CMAKE_BINARY_DIR}/layers/${target}")
  set(link "${root}/${folder}")
  get_filename_component(parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT IS_SYMLINK "${link}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
