# Fails the build when a source includes what its layer may not.
#
#   RULE=game (default): game code includes only the standard library, other
#     game headers and the platform's public headers. Third-party libraries
#     (SDL, Box2D, JSON, logging, SQLite), the platform's detail/ headers, its
#     backend folders and what a scene object holds (core/game_object.hpp; the
#     game uses objects through core/object.hpp) are the platform's own business.
#   RULE=services: the platform's services and components (everything but
#     core/ and the front ends) never include the engine: they get the scene
#     tree and the services they use, so the engine stays the one hub.
#
# Usage: cmake -DSOURCES="a.cpp;b.hpp" [-DRULE=services] [-DSTAMP=file] -P check_layer_includes.cmake

if(NOT RULE)
  set(RULE game)
endif()
if(RULE STREQUAL "game")
  set(allowed_regexes "^<(experimental/)?[a-z_]+>$" "^\"game/[A-Za-z0-9_/]+\\.hpp\"$"
                      "^\"platform/[A-Za-z0-9_/]+\\.hpp\"$")
  set(denied_regex "/(detail|sdl|sqlite|web)/|^\"platform/core/game_object\\.hpp\"$")
  set(reason "game code may include only the standard library, game headers and the platform's public headers")
elseif(RULE STREQUAL "services")
  set(allowed_regexes ".")
  set(denied_regex "^\"platform/engine/engine\\.hpp\"$")
  set(reason "platform services and components use the scene tree and their services, not the engine")
else()
  message(FATAL_ERROR "unknown RULE '${RULE}'")
endif()

set(faults 0)
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[<\"][^>\"]*[>\"]" target "${line}")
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
