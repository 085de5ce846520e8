# Fails the build when a game source includes anything but the standard library,
# other game headers and the platform's public headers. Third-party libraries
# (SDL, Box2D, JSON, logging, SQLite), the platform's detail/ headers and its
# backend folders are the platform's own business.
#
# Usage: cmake -DSOURCES="a.cpp;b.hpp" -DSTAMP=file -P check_game_includes.cmake

set(standard_header "^<(experimental/)?[a-z_]+>$")
set(game_header "^\"game/[A-Za-z0-9_/]+\\.hpp\"$")
set(platform_header "^\"platform/[A-Za-z0-9_/]+\\.hpp\"$")
set(private_platform "/(detail|sdl|sqlite|web)/")

set(faults 0)
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[<\"][^>\"]*[>\"]" target "${line}")
    set(allowed FALSE)
    if(target MATCHES "${standard_header}" OR target MATCHES "${game_header}")
      set(allowed TRUE)
    elseif(target MATCHES "${platform_header}" AND NOT target MATCHES "${private_platform}")
      set(allowed TRUE)
    endif()
    if(NOT allowed)
      message(NOTICE "${source}: game code may include only the standard library, "
                             "game headers and the platform's public headers, not ${target}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} forbidden include(s) in game code")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
