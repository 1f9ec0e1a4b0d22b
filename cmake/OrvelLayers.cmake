# The libraries of the suite stand in layers; a library links only libraries
# of lower layers, and only the window libraries link Qt Widgets.
#
#   common            helpers: numbers, texts, the data-file syntax, messages
#   properties        reference data, property estimation, unit conversion
#   shell             tag table, project and duct-list files, settings
#   shell_ui          main window, tag list, printing, dialogs
#   sheet_kit         the controls and helpers every calculation sheet shares
#   properties_ui     the property sheet, the fluid picker, the pickers
#   sheet             a sheet's calculation and record layout (no windows)
#   sheet_ui          a sheet's windows, record binding and printout
#   export            the workbook writer (no windows)
#   export_ui         the export window
#   program           Orvelsuite and Orvelconv
#
# Two sheets never link each other: what both need moves down a layer.

set(ORVEL_LAYERS common properties shell shell_ui sheet_kit properties_ui sheet sheet_ui export export_ui program)
set(ORVEL_WINDOW_LAYERS shell_ui sheet_kit properties_ui sheet_ui export_ui program)
set_property(GLOBAL PROPERTY ORVEL_LAYERED_TARGETS "")

# orvel_library(<target> LAYER <layer> SOURCES <files>... LINKS <targets>...)
function(orvel_library target)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_LAYER IN_LIST ORVEL_LAYERS)
    message(FATAL_ERROR "${target}: unknown layer '${ARG_LAYER}'")
  endif()
  if(ARG_SOURCES)
    add_library(${target} STATIC ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  else()
    # A subsystem folder not filled yet.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
  orvel_set_layer(${target} ${ARG_LAYER})
endfunction()

function(orvel_set_layer target layer)
  set_property(TARGET ${target} PROPERTY ORVEL_LAYER ${layer})
  set_property(GLOBAL APPEND PROPERTY ORVEL_LAYERED_TARGETS ${target})
endfunction()

# Every target a target links, directly or through others.
function(_orvel_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    set(links "")
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^\\$<" OR link IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${link})
      list(APPEND queue ${link})
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when a library breaks the layering.
function(orvel_check_layers)
  get_property(targets GLOBAL PROPERTY ORVEL_LAYERED_TARGETS)
  set(problems "")
  foreach(target IN LISTS targets)
    get_target_property(layer ${target} ORVEL_LAYER)
    list(FIND ORVEL_LAYERS ${layer} rank)
    _orvel_link_closure(${target} closure)
    foreach(link IN LISTS closure)
      if(link STREQUAL "Qt6::Widgets" OR link STREQUAL "Qt6::PrintSupport")
        if(NOT layer IN_LIST ORVEL_WINDOW_LAYERS)
          list(APPEND problems "${target} (${layer}) links ${link}")
        endif()
        continue()
      endif()
      if(NOT TARGET ${link})
        continue()
      endif()
      get_target_property(linked_layer ${link} ORVEL_LAYER)
      if(NOT linked_layer)
        continue()
      endif()
      list(FIND ORVEL_LAYERS ${linked_layer} linked_rank)
      if(linked_rank GREATER_EQUAL rank)
        list(APPEND problems "${target} (${layer}) links ${link} (${linked_layer})")
      endif()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Libraries break the layering:\n  ${text}")
  endif()
endfunction()
