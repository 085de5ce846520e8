# The installed game. `cmake --install` lays it out with GNUInstallDirs
# (below the prefix):
#   bin/pool-cleanup
#   share/pool-cleanup/content/                    the content, where the program looks
#                                                  (POOL_DATA_DIR)
#   share/applications/<app id>.desktop            the desktop menu's entry
#   share/icons/hicolor/scalable/apps/<app id>.svg and 256x256/apps/<app id>.png
#   share/metainfo/<app id>.metainfo.xml           software centres' metadata
#   share/man/man6/pool-cleanup.6.gz
#   share/doc/pool-cleanup/copyright, changelog.gz (POOL_INSTALL_DOCS)
# The Debian package (debian/, built by scripts/package) installs the same
# with the program in games/ and the data in share/games/pool-cleanup, as
# Debian keeps games; debhelper installs the copyright and changelog itself.
# The target `screenshots` makes the pictures the metadata names, with the
# game's own --screenshot. The sources of all of it are in packaging/ and,
# for the copyright and changelog, debian/.

# The name and summary, in every language, come from the game's catalogues.
include(${CMAKE_CURRENT_LIST_DIR}/catalogue_texts.cmake)
pool_catalogue_entries(${CMAKE_SOURCE_DIR}/content/texts)
set(POOL_PACKAGE_CONTACT "Pool Cleanup developers <pool-cleanup@tidewell.com>"
    CACHE STRING "Maintainer of the Debian package")
set(POOL_SCREENSHOT_URL "https://tidewell.com/pool-cleanup/screenshots"
    CACHE STRING "Web folder where a release publishes the screenshots the metadata names")

option(POOL_INSTALL_DOCS "Install the copyright file and the changelog" ON)
set(POOL_PACKAGING_SOURCE ${CMAKE_SOURCE_DIR}/packaging)
set(POOL_CHANGELOG ${CMAKE_SOURCE_DIR}/debian/changelog)
set(POOL_COPYRIGHT ${CMAKE_SOURCE_DIR}/debian/copyright)
set(POOL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(POOL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pool-cleanup)
set(POOL_ICON_PNG_SIZE 256)
# The icon is the window's too, so it is part of the content.
set(POOL_ICON_SVG ${CMAKE_SOURCE_DIR}/content/icon.svg)

# --- Screenshots: one row per picture, made by the program headless ---
file(GLOB_RECURSE POOL_CONTENT_FILES CONFIGURE_DEPENDS content/*)
set(POOL_SCREENSHOT_WIDTH 1280)
set(POOL_SCREENSHOT_HEIGHT 720)
set(POOL_SCREENSHOTS_XML "")
set(POOL_SCREENSHOT_FILES "")
function(pool_screenshot file scene seconds player caption)
  set(output ${POOL_PACKAGING_OUT}/screenshots/${file})
  set(play "")
  if(player STREQUAL "autoplay")
    set(play --autoplay)
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND pool-cleanup --headless --content ${CMAKE_SOURCE_DIR}/content --scene ${scene} ${play}
            --size ${POOL_SCREENSHOT_WIDTH}x${POOL_SCREENSHOT_HEIGHT} --screenshot ${output}
            --screenshot-at ${seconds}
    DEPENDS pool-cleanup ${POOL_CONTENT_FILES}
    COMMENT "Screenshot ${file}"
    VERBATIM)
  # The first row is the one software centres show first.
  set(kind "")
  if(POOL_SCREENSHOTS_XML STREQUAL "")
    set(kind " type=\"default\"")
  endif()
  string(APPEND POOL_SCREENSHOTS_XML
         "    <screenshot${kind}>\n"
         "      <caption>${caption}</caption>\n"
         "      <image type=\"source\" width=\"${POOL_SCREENSHOT_WIDTH}\" "
         "height=\"${POOL_SCREENSHOT_HEIGHT}\">${POOL_SCREENSHOT_URL}/${file}</image>\n"
         "    </screenshot>\n")
  set(POOL_SCREENSHOTS_XML "${POOL_SCREENSHOTS_XML}" PARENT_SCOPE)
  set(POOL_SCREENSHOT_FILES ${POOL_SCREENSHOT_FILES} ${output} PARENT_SCOPE)
endfunction()
#              file                  scene  seconds  player    caption
pool_screenshot(main-menu.png        0      3        none      "The main menu")
pool_screenshot(level-1-skimming.png 3      12       autoplay  "Skimming the leaves off the water")
pool_screenshot(level-3-vacuum.png   5      21       autoplay  "Vacuuming the mud from the empty pool")
pool_screenshot(level-selection.png  1      2        none      "Ten levels, each unlocking the next")
string(REGEX REPLACE "\n$" "" POOL_SCREENSHOTS_XML "${POOL_SCREENSHOTS_XML}")
add_custom_target(screenshots DEPENDS ${POOL_SCREENSHOT_FILES})

# --- The texts: one description, as paragraphs for the metadata ---
file(READ ${POOL_PACKAGING_SOURCE}/description.txt POOL_DESCRIPTION)
string(STRIP "${POOL_DESCRIPTION}" POOL_DESCRIPTION)
string(REPLACE "&" "&amp;" POOL_DESCRIPTION_XML "${POOL_DESCRIPTION}")
string(REPLACE "<" "&lt;" POOL_DESCRIPTION_XML "${POOL_DESCRIPTION_XML}")
string(REPLACE "\n\n" "</p>\n    <p>" POOL_DESCRIPTION_XML "${POOL_DESCRIPTION_XML}")
set(POOL_DESCRIPTION_XML "    <p>${POOL_DESCRIPTION_XML}</p>")
configure_file(${POOL_PACKAGING_SOURCE}/pool-cleanup.desktop.in
               ${POOL_PACKAGING_OUT}/${POOL_APP_ID}.desktop @ONLY)
configure_file(${POOL_PACKAGING_SOURCE}/metainfo.xml.in
               ${POOL_PACKAGING_OUT}/${POOL_APP_ID}.metainfo.xml @ONLY)
configure_file(${POOL_CHANGELOG} ${POOL_PACKAGING_OUT}/changelog COPYONLY)

# --- The manual page, made from the program's own --help by help2man, so that
# it lists every option; dated from the changelog's newest entry, so that the
# same source makes the same page ---
find_program(POOL_HELP2MAN help2man REQUIRED)
find_program(POOL_DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
execute_process(COMMAND ${POOL_DPKG_PARSECHANGELOG} -l ${POOL_CHANGELOG} -STimestamp
                OUTPUT_VARIABLE POOL_CHANGELOG_TIME OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${POOL_CHANGELOG})
set(POOL_MAN_PAGE ${POOL_PACKAGING_OUT}/pool-cleanup.6)
# The program is run by name from its folder: help2man copies the usage line,
# which would otherwise carry the build's path.
add_custom_command(
  OUTPUT ${POOL_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${POOL_CHANGELOG_TIME}
          "PATH=$<TARGET_FILE_DIR:pool-cleanup>:$ENV{PATH}"
          ${POOL_HELP2MAN} --no-info --section=6 --manual=Games
          "--name=a children's game about cleaning a swimming pool"
          --include=${POOL_PACKAGING_SOURCE}/pool-cleanup.h2m --output=${POOL_MAN_PAGE}
          pool-cleanup
  DEPENDS pool-cleanup ${POOL_PACKAGING_SOURCE}/pool-cleanup.h2m
  COMMENT "Manual page from --help"
  VERBATIM)

# --- Built files: the PNG icon, and the manual page and changelog compressed
# the way Debian wants them (gzip -9n: no name, no time stamp) ---
# The icon is drawn by the reader the game's sprites use (SDL2_image), so
# packaging needs no other rasteriser.
add_executable(pool_svg_to_png packaging/svg_to_png.cpp)
target_compile_options(pool_svg_to_png PRIVATE ${POOL_WARNINGS})
target_link_libraries(pool_svg_to_png PRIVATE SDL2::SDL2 PkgConfig::SDL2_EXTRA)
set(POOL_ICON_PNG ${POOL_PACKAGING_OUT}/${POOL_APP_ID}.png)
add_custom_command(
  OUTPUT ${POOL_ICON_PNG}
  COMMAND pool_svg_to_png ${POOL_ICON_SVG} ${POOL_ICON_PNG}
          ${POOL_ICON_PNG_SIZE}
  DEPENDS pool_svg_to_png ${POOL_ICON_SVG}
  COMMENT "Icon ${POOL_ICON_PNG_SIZE}x${POOL_ICON_PNG_SIZE}"
  VERBATIM)
set(POOL_GZIPPED "")
foreach(file pool-cleanup.6 changelog)
  add_custom_command(
    OUTPUT ${POOL_PACKAGING_OUT}/${file}.gz
    COMMAND gzip -9 -n -k -f ${POOL_PACKAGING_OUT}/${file}
    DEPENDS ${POOL_PACKAGING_OUT}/${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  list(APPEND POOL_GZIPPED ${POOL_PACKAGING_OUT}/${file}.gz)
endforeach()
add_custom_target(pool_packaging_files ALL DEPENDS ${POOL_ICON_PNG} ${POOL_GZIPPED})

# --- Install rules ---
install(TARGETS pool-cleanup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${POOL_CONTENT_INSTALL_DIR} PATTERN "*.md" EXCLUDE)
install(FILES ${POOL_PACKAGING_OUT}/${POOL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${POOL_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${POOL_APP_ID}.svg)
install(FILES ${POOL_ICON_PNG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${POOL_ICON_PNG_SIZE}x${POOL_ICON_PNG_SIZE}/apps)
install(FILES ${POOL_PACKAGING_OUT}/${POOL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${POOL_PACKAGING_OUT}/pool-cleanup.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(POOL_INSTALL_DOCS)
  install(FILES ${POOL_COPYRIGHT} ${POOL_PACKAGING_OUT}/changelog.gz DESTINATION ${POOL_DOC_DIR})
endif()

# --- The installed game, tested away from its build (tests/install/); the
# Debian package is checked the same way by scripts/package ---
if(BUILD_TESTING)
  add_test(NAME InstalledGame.RunsFromAnotherPrefixAndValidates
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                   -DAPP_ID=${POOL_APP_ID} -DVERSION=${PROJECT_VERSION}
                   -DPROGRAM_DIR=${CMAKE_INSTALL_BINDIR} -DCONTENT_DIR=${POOL_CONTENT_INSTALL_DIR}
                   -DSCRATCH=${CMAKE_BINARY_DIR}/installed-game-test
                   -P ${CMAKE_SOURCE_DIR}/tests/install/installed_game_test.cmake)
  # The manual page lists every option of --help.
  add_test(NAME ManPage.ListsEveryOptionOfHelp
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:pool-cleanup> -DMAN_PAGE=${POOL_MAN_PAGE}
                   -P ${CMAKE_SOURCE_DIR}/tests/install/man_page_test.cmake)
  set_tests_properties(InstalledGame.RunsFromAnotherPrefixAndValidates
                       ManPage.ListsEveryOptionOfHelp PROPERTIES LABELS install TIMEOUT 300)
  # The copyright file names every licence of what the build put into the
  # program, read from ninja's logs of this build.
  if(CMAKE_GENERATOR MATCHES "Ninja")
    add_test(NAME Notices.CopyrightNamesEveryLicenceBuiltIn
             COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-notices ${CMAKE_BINARY_DIR} ${POOL_COPYRIGHT})
    set_tests_properties(Notices.CopyrightNamesEveryLicenceBuiltIn
                         PROPERTIES LABELS install TIMEOUT 60)
  endif()
endif()
