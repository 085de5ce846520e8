# The installed game, away from its build: installs the build into a scratch
# DESTDIR (or unpacks the Debian package built from it), moves the install to
# another prefix (so that neither the install prefix nor the build tree is
# where the program expects), runs the moved program from an empty working
# folder, lets the built-in player finish level 1, checks that the program
# reads only the content beside it, and validates the desktop entry, the
# metadata and the icons.
#
#   cmake -DBUILD_DIR=build -DSCRATCH=folder -DSOURCE_DIR=checkout
#         -DAPP_ID=id -DVERSION=x.y -DPROGRAM_DIR=bin
#         -DCONTENT_DIR=share/pool-cleanup/content [-DDEB_DIR=folder]
#         -P installed_game_test.cmake
# (PROGRAM_DIR and CONTENT_DIR below the prefix.)
# With DEB_DIR, the pool-cleanup_<VERSION>_*.deb there is checked instead of
# the build's install.
cmake_minimum_required(VERSION 3.22)

set(kLevel1Scene 3)
set(kLevel1CompletionScore 370)
# The level's clock gives 180 s; the built-in player is done well before.
set(kRunSeconds 200)
set(kIconPngSize 256)
set(kIconPngSizeWords "0000010000000100")  # 256 and 256 as 32-bit words

foreach(required BUILD_DIR SCRATCH SOURCE_DIR APP_ID VERSION PROGRAM_DIR CONTENT_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "installed game test: -D${required}=... is missing")
  endif()
endforeach()

# Runs a command in `folder`; fails the test unless it exits 0. The output
# lands in `out_var`.
function(run_ok folder out_var)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${folder} RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    list(JOIN ARGN " " shown)
    message(FATAL_ERROR "`${shown}` failed (${code}):\n${out}${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}: got '${actual}', expected '${expected}'")
  endif()
endfunction()

function(expect_file path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endfunction()

function(find_tool var name package)
  find_program(${var} ${name})
  if(NOT ${var})
    message(FATAL_ERROR "${name} is missing: install ${package} (scripts/install-deps)")
  endif()
endfunction()

# --- Install, then move the install away from where it was put ---
file(REMOVE_RECURSE ${SCRATCH})
set(stage ${SCRATCH}/stage)
set(prefix ${SCRATCH}/moved/game)
set(elsewhere ${SCRATCH}/elsewhere)
file(MAKE_DIRECTORY ${SCRATCH}/moved ${elsewhere})
if(DEFINED DEB_DIR)
  file(GLOB deb ${DEB_DIR}/pool-cleanup_${VERSION}_*.deb)
  list(LENGTH deb debs)
  if(NOT debs EQUAL 1)
    message(FATAL_ERROR "expected one pool-cleanup_${VERSION}_*.deb in ${DEB_DIR}, found: ${deb}")
  endif()
  run_ok(${SCRATCH} ignored dpkg-deb -x ${deb} ${stage})
else()
  run_ok(${SCRATCH} ignored ${CMAKE_COMMAND} -E env DESTDIR=${stage}
         ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)
endif()
file(RENAME ${stage}/usr ${prefix})
file(REMOVE_RECURSE ${stage})
set(program ${prefix}/${PROGRAM_DIR}/pool-cleanup)
set(share ${prefix}/share)

# --- The moved program runs from another folder on the content beside it ---
run_ok(${elsewhere} version ${program} --version)
expect_equal("--version" "${version}" "pool-cleanup (Pool Cleanup) ${VERSION}\n")

run_ok(${elsewhere} ignored ${program} --headless --scene ${kLevel1Scene} --autoplay
       --seconds ${kRunSeconds} --dump dump.json)
file(READ ${elsewhere}/dump.json dump)
string(JSON score GET "${dump}" state GameManager ScoreCounter)
expect_equal("level 1's score after the built-in player" "${score}" ${kLevel1CompletionScore})

# --- The desktop entry, the metadata and the icons ---
set(desktop ${share}/applications/${APP_ID}.desktop)
set(metainfo ${share}/metainfo/${APP_ID}.metainfo.xml)
set(icon_png ${share}/icons/hicolor/${kIconPngSize}x${kIconPngSize}/apps/${APP_ID}.png)
foreach(file ${desktop} ${metainfo} ${icon_png} ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg
             ${share}/man/man6/pool-cleanup.6.gz ${share}/doc/pool-cleanup/copyright)
  expect_file(${file})
endforeach()
find_tool(desktop_file_validate desktop-file-validate desktop-file-utils)
find_tool(appstreamcli appstreamcli appstream)
run_ok(${elsewhere} ignored ${desktop_file_validate} ${desktop})
# The tree's check validates the metadata and finds the desktop entry it names.
run_ok(${elsewhere} ignored ${appstreamcli} validate-tree --no-net ${prefix})

# The entry starts the installed program and shows the installed icon.
file(STRINGS ${desktop} exec REGEX "^Exec=")
expect_equal("the desktop entry's command" "${exec}" "Exec=pool-cleanup")
file(STRINGS ${desktop} icon REGEX "^Icon=")
expect_equal("the desktop entry's icon" "${icon}" "Icon=${APP_ID}")

# A PNG's width and height are the big-endian words at bytes 16 and 20.
file(READ ${icon_png} png_size OFFSET 16 LIMIT 8 HEX)
expect_equal("the PNG icon's width and height" "${png_size}" ${kIconPngSizeWords})

# The newest release in the metadata and the changelog is this version.
file(READ ${metainfo} metainfo_text)
string(REGEX MATCH "<release version=\"([^\"]*)\"" ignored "${metainfo_text}")
expect_equal("the metadata's newest release" "${CMAKE_MATCH_1}" ${VERSION})
file(STRINGS ${SOURCE_DIR}/debian/changelog changelog_top LIMIT_COUNT 1)
string(REGEX MATCH "^pool-cleanup \\(([^)]*)\\)" ignored "${changelog_top}")
expect_equal("the changelog's newest entry" "${CMAKE_MATCH_1}" ${VERSION})

# --- Without the content beside it, the program stops and names where it
# looked, rather than reading the checkout's content ---
file(REMOVE_RECURSE ${prefix}/${CONTENT_DIR})
execute_process(COMMAND ${program} --headless --frames 1 WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "the moved program ran without the content beside it")
endif()
file(REAL_PATH ${prefix} real_prefix)
string(FIND "${err}" "${real_prefix}/${CONTENT_DIR}" named)
if(named EQUAL -1)
  message(FATAL_ERROR "the error does not name the missing content folder:\n${err}")
endif()

file(REMOVE_RECURSE ${SCRATCH})
