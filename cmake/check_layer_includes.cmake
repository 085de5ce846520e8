# Fails the build when a source includes what its layer may not.
#
#   RULE=game (default): game code includes only the standard library, other
#     game headers and the platform's public headers. Third-party libraries
#     (SDL, Box2D, JSON, logging, SQLite), the platform's detail/ headers, its
#     backend folders and what a scene object holds (core/game_object.hpp; the
#     game uses objects through core/object.hpp) are the platform's own business.
#   RULE=floors: every folder of src/ sits on a floor (include_floors.cmake);
#     a file includes its own folder and the floors below, never a folder on
#     its own floor or above, and a backend folder (render/sdl/, ...) only
#     from itself, the front ends and the program. SOURCE_ROOT is the folder
#     the sources' folders are named from (src/).
#
# Usage: cmake -DSOURCES="a.cpp;b.hpp" [-DRULE=floors -DSOURCE_ROOT=dir] [-DSTAMP=file]
#        -P check_layer_includes.cmake

if(NOT RULE)
  set(RULE game)
endif()
if(RULE STREQUAL "game")
  set(allowed_regexes "^<(experimental/)?[a-z_]+>$" "^\"game/[A-Za-z0-9_/]+\\.hpp\"$"
                      "^\"platform/[A-Za-z0-9_/]+\\.hpp\"$")
  set(denied_regex "/(detail|sdl|sqlite|web)/|^\"platform/core/game_object\\.hpp\"$")
  set(reason "game code may include only the standard library, game headers and the platform's public headers")
elseif(RULE STREQUAL "floors")
  include(${CMAKE_CURRENT_LIST_DIR}/include_floors.cmake)
  set(rank 0)
  foreach(row IN LISTS POOL_INCLUDE_FLOORS)
    string(REPLACE " " ";" folders "${row}")
    foreach(folder IN LISTS folders)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      set(floor_${key} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
  string(JOIN "|" backends ${POOL_INCLUDE_BACKENDS})
else()
  message(FATAL_ERROR "unknown RULE '${RULE}'")
endif()

# The folder a path of src/ belongs to: "platform/render" for
# platform/render/sdl/renderer.cpp, "game" for game/tools/mop.cpp.
function(folder_of path out)
  if(path MATCHES "^(platform/[a-z_]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^([a-z_]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Sets `fault` to why `source` (a path of src/) may not include `target`
# (the text between the quotes), or to nothing.
function(floor_fault source target out)
  set(${out} "" PARENT_SCOPE)
  folder_of("${source}" here)
  folder_of("${target}" there)
  if(there STREQUAL "")
    return()
  endif()
  string(MAKE_C_IDENTIFIER "${here}" here_key)
  string(MAKE_C_IDENTIFIER "${there}" there_key)
  set(backend "")
  if(target MATCHES "^(platform/[a-z_]+/(${backends}))/")
    set(backend "${CMAKE_MATCH_1}")
  endif()
  if(NOT DEFINED floor_${here_key})
    set(${out} "its folder '${here}' has no floor in include_floors.cmake" PARENT_SCOPE)
  elseif(NOT DEFINED floor_${there_key})
    set(${out} "the folder '${there}' has no floor in include_floors.cmake" PARENT_SCOPE)
  elseif(backend AND NOT source MATCHES "^${backend}/" AND
         NOT here MATCHES "^(platform/frontend|app)$")
    set(${out} "a backend is included only by its own folder, the front ends and the program" PARENT_SCOPE)
  elseif(NOT here STREQUAL there AND NOT floor_${here_key} GREATER floor_${there_key})
    set(${out} "'${there}' is on the floor of '${here}' or above it; includes point only down" PARENT_SCOPE)
  endif()
endfunction()

set(faults 0)
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
  if(RULE STREQUAL "floors")
    file(RELATIVE_PATH relative "${SOURCE_ROOT}" "${source}")
  endif()
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[<\"][^>\"]*[>\"]" target "${line}")
    if(RULE STREQUAL "floors")
      if(target MATCHES "^\"(.*)\"$")
        floor_fault("${relative}" "${CMAKE_MATCH_1}" fault)
        if(fault)
          message(NOTICE "${source}: includes ${target}: ${fault}")
          math(EXPR faults "${faults} + 1")
        endif()
      endif()
      continue()
    endif()
    set(allowed FALSE)
    foreach(regex IN LISTS allowed_regexes)
      if(target MATCHES "${regex}")
        set(allowed TRUE)
      endif()
    endforeach()
    if(target MATCHES "${denied_regex}")
      set(allowed FALSE)
    endif()
    if(NOT allowed)
      message(NOTICE "${source}: includes ${target}: ${reason}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} forbidden include(s)")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
