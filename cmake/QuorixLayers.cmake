# The layers of src/: each folder is one library, quorix_<folder> (with parts of it that
# programs may link alone), that includes and links only the folders its declaration names.
# The declarations are the one table of the layers: the build links and includes by it, and
# the include test reads it (quorix_write_layer_table).
#
# quorix_add_layer(<folder> SOURCES <file>... [USES <folder>...])
#   The library quorix_<folder> of src/<folder>, linking the libraries of USES. USES names
#   every layer the folder may include from, so it holds what those layers use in turn.
# quorix_add_layer(<folder> PART <name> SOURCES <file>...)
#   A second library of the same folder, quorix_<folder>_<name>, for programs that need only
#   that part; it links what it needs itself, within what its folder may use.
#
# Each library's users see only the headers of the libraries they link: every folder has an
# include root of its own in the build tree holding just that folder (a link to it), so a
# header of a layer the library does not use is not found. System libraries and the
# sources of one system alone are added after the declaration, with target_* commands.

set(QUORIX_LAYER_INCLUDE_DIR ${CMAKE_BINARY_DIR}/layer_include)

# The include root of src/<folder>: <build>/layer_include/<folder>/<folder> -> src/<folder>.
function(quorix_layer_include_root folder out_root)
  set(root ${QUORIX_LAYER_INCLUDE_DIR}/${folder})
  set(link_target "")
  if(IS_SYMLINK ${root}/${folder})
    file(READ_SYMLINK ${root}/${folder} link_target)
  endif()
  # A build tree kept over a moved source tree gets its links anew.
  if(NOT link_target STREQUAL ${PROJECT_SOURCE_DIR}/src/${folder})
    file(REMOVE ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC RESULT failure)
    if(failure)
      message(FATAL_ERROR "Cannot link the include root of src/${folder} at ${root}/${folder}: ${failure}")
    endif()
  endif()
  set(${out_root} ${root} PARENT_SCOPE)
endfunction()

function(quorix_add_layer folder)
  cmake_parse_arguments(ARG "" "PART" "SOURCES;USES" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quorix_add_layer(${folder}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder} OR folder MATCHES "/")
    message(FATAL_ERROR "quorix_add_layer(${folder}): not a folder directly under src/")
  endif()
  if(ARG_PART AND ARG_USES)
    message(FATAL_ERROR "quorix_add_layer(${folder} PART ${ARG_PART}): a part uses what its folder uses")
  endif()

  if(ARG_PART)
    set(target quorix_${folder}_${ARG_PART})
  else()
    set(target quorix_${folder})
    set_property(GLOBAL APPEND PROPERTY QUORIX_LAYERS ${folder})
    set_property(GLOBAL PROPERTY QUORIX_LAYER_USES_${folder} "${ARG_USES}")
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  quorix_layer_include_root(${folder} root)
  target_include_directories(${target} PUBLIC ${root})
  foreach(used IN LISTS ARG_USES)
    target_link_libraries(${target} PUBLIC quorix_${used})
  endforeach()
endfunction()

# Writes the table, one line per layer: its folder, then the folders it may use. Each used
# folder must be a layer whose own uses the line holds too, since its users see them.
function(quorix_write_layer_table file)
  get_property(layers GLOBAL PROPERTY QUORIX_LAYERS)
  set(table "")
  foreach(layer IN LISTS layers)
    get_property(uses GLOBAL PROPERTY QUORIX_LAYER_USES_${layer})
    foreach(used IN LISTS uses)
      if(NOT used IN_LIST layers)
        message(FATAL_ERROR "Layer ${layer} uses ${used}, which is no layer")
      endif()
      get_property(used_uses GLOBAL PROPERTY QUORIX_LAYER_USES_${used})
      foreach(reached IN LISTS used_uses)
        if(NOT reached IN_LIST uses)
          message(FATAL_ERROR "Layer ${layer} uses ${used}, which uses ${reached}: list ${reached} in its USES too")
        endif()
      endforeach()
    endforeach()
    list(JOIN uses " " used_line)
    string(STRIP "${layer} ${used_line}" line)
    string(APPEND table "${line}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${table}")
endfunction()
