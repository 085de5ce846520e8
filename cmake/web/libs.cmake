# The C libraries of the browser build, as built by scripts/web/build-libs.
#
#   emcmake cmake -S . -B build-web -DPOOL_WEB_PREFIX="$(scripts/web/build-libs)"
#   include(cmake/web/libs.cmake)          # after project()
#   target_link_libraries(app PRIVATE pool_web_libs)
#
# pool_web_libs brings SDL2, SDL2_image, SDL2_ttf (and FreeType) and Box2D, puts the prefix's include/SDL2 ahead of the SDL 1 headers that emcc adds (so that
# <SDL.h> is SDL2's), and the link flags that SDL2 needs. The single libraries are there as
# their own imported targets too (SDL2::SDL2-static, SDL2_image::SDL2_image-static,
# SDL2_ttf::SDL2_ttf-static, box2d::box2d). SDL2main is left
# out: on emscripten it is an empty stub and SDL_main.h keeps the program's own main().
include_guard(GLOBAL)
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "cmake/web/libs.cmake is for the emscripten build (emcmake cmake)")
endif()
if(NOT POOL_WEB_PREFIX OR NOT EXISTS "${POOL_WEB_PREFIX}/build-libs.txt")
  message(FATAL_ERROR "POOL_WEB_PREFIX must name the prefix printed by scripts/web/build-libs"
                      " (is: '${POOL_WEB_PREFIX}')")
endif()

# Found through the find root: CMAKE_PREFIX_PATH would pick emscripten's own SDL2 config,
# which stands for its downloading port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${POOL_WEB_PREFIX}")

# SDL2_image's config asks for libpng, which its stb backend does not use.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)

add_library(pool_web_libs INTERFACE)
target_include_directories(pool_web_libs BEFORE INTERFACE "${POOL_WEB_PREFIX}/include/SDL2")
target_link_libraries(
  pool_web_libs
  INTERFACE SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static
            box2d::box2d)
# In a response file because CMake mangles the '$' of the library function names.
target_link_options(pool_web_libs INTERFACE "@${CMAKE_CURRENT_LIST_DIR}/link-flags.rsp")
