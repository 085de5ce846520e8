# The browser build: included by the top CMakeLists.txt when configured with
# emcmake (scripts/build-web does it). The same targets as on the desktop, with
#   - the C libraries built by scripts/web/build-libs (cmake/web/libs.cmake),
#   - the header-only libraries from Debian's -dev packages: only their own
#     folders of /usr/include come on the include path,
#   - the browser's backends (frontend/web, prefs/web) instead of the SQLite
#     store, the desktop window and the headless runner,
#   - the program linked as pool-cleanup.js + .wasm + .data and laid out with
#     the page in ${POOL_SITE_DIR} (pool_web_program below).
# No tests or benchmarks: those run in the desktop build and, for the page,
# in a browser (tests/web).

include(${CMAKE_CURRENT_LIST_DIR}/libs.cmake)
find_package(Threads REQUIRED)

set(POOL_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the page and its files are laid out")

# Debian's header-only libraries, each folder linked into one of the build's
# own: putting /usr/include itself on the path would bring the desktop's SDL
# and Box2D headers in too.
set(pool_header_folders nlohmann spdlog fmt CLI tweeny)
set(pool_header_root "${CMAKE_BINARY_DIR}/header-only")
file(MAKE_DIRECTORY "${pool_header_root}")
foreach(folder IN LISTS pool_header_folders)
  if(NOT IS_DIRECTORY "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${pool_header_root}/${folder}" SYMBOLIC)
endforeach()
add_library(pool_web_headers INTERFACE)
target_include_directories(pool_web_headers SYSTEM INTERFACE "${pool_header_root}")
# spdlog without its compiled library, and its fmt as headers too.
target_compile_definitions(pool_web_headers INTERFACE FMT_HEADER_ONLY)

set(POOL_PLATFORM_LIBRARIES pool_web_libs pool_web_headers)
set(POOL_COMMAND_LINE_LIBRARY pool_web_headers)
# Where --preload-file puts the content in the page's file system.
set(POOL_CONTENT_DIR "/content")
set(POOL_LEFT_OUT_SOURCES
    "src/platform/(prefs/sqlite/|frontend/headless_runner\\.cpp|frontend/sdl/desktop_runner\\.cpp)|src/app/main\\.cpp")
# The game catches exceptions (malformed content, a bad query parameter):
# emscripten leaves catching out unless asked, and a throw would abort.
# WebAssembly's own exceptions, not emscripten's JavaScript ones: those wrap
# every call that may throw in a trip through JavaScript, which made the
# engine's step three times the native one and the program a third larger.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# libc++ 13 has coroutines only as <experimental/coroutine> (see routine.hpp).
list(APPEND POOL_WARNINGS -Wno-deprecated-experimental-coroutine)

# The fonts the text is drawn with, at the paths font_lookup.cpp looks in.
set(POOL_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
                   /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

# Links `target` for the page and lays the site out around it.
function(pool_web_program target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  # SHELL: keeps each flag with its value (CMake drops repeated options).
  set(preloads "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
               "SHELL:--exclude-file *.md")
  foreach(font IN LISTS POOL_WEB_FONTS)
    if(NOT EXISTS "${font}")
      message(FATAL_ERROR "${font} is missing: run scripts/install-web-deps")
    endif()
    list(APPEND preloads "SHELL:--preload-file ${font}@${font}")
  endforeach()
  target_link_options(${target} PRIVATE
    ${preloads}
    "@${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program-flags.rsp")
  # A change of content must relink: the content is packed at link time.
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${content_files}
               "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program-flags.rsp")

  file(GLOB page_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/*")
  set(stamp "${POOL_SITE_DIR}/files.json")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DPROGRAM_DIR=$<TARGET_FILE_DIR:${target}>"
            "-DPROGRAM=$<TARGET_FILE_BASE_NAME:${target}>" "-DPAGE_DIR=${CMAKE_SOURCE_DIR}/web"
            "-DSITE_DIR=${POOL_SITE_DIR}" "-DICON_MAKER=${CMAKE_SOURCE_DIR}/scripts/web/make-icons"
            "-DCOMPRESSOR=${CMAKE_SOURCE_DIR}/scripts/web/compress-site.mjs"
            -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lay_out_site.cmake"
    DEPENDS ${target} ${page_files} "${CMAKE_SOURCE_DIR}/scripts/web/make-icons"
            "${CMAKE_SOURCE_DIR}/scripts/web/compress-site.mjs"
            "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lay_out_site.cmake"
    COMMENT "Laying out the page in ${POOL_SITE_DIR}"
    VERBATIM)
  add_custom_target(pool_site ALL DEPENDS "${stamp}")
endfunction()
