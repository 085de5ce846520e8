# The installed game and its Debian package. `cmake --install` lays it out
# with GNUInstallDirs (below the prefix):
#   bin/pool-cleanup
#   share/pool-cleanup/content/                    the content, where the program looks
#   share/applications/<app id>.desktop            the desktop menu's entry
#   share/icons/hicolor/scalable/apps/<app id>.svg and 256x256/apps/<app id>.png
#   share/metainfo/<app id>.metainfo.xml           software centres' metadata
#   share/man/man6/pool-cleanup.6.gz
#   share/doc/pool-cleanup/copyright, changelog.gz
# scripts/package builds the .deb from it with CPack (configured with
# CMAKE_INSTALL_BINDIR=games: Debian keeps games' programs in /usr/games), and
# the target `screenshots` makes the pictures the metadata names, with the
# game's own --screenshot. The sources of all of it are in packaging/.

# The one id of the game on the desktop: the publisher's domain reversed, as in
# the store's package id, and the game's name.
set(POOL_APP_ID com.tidewell.PoolCleanup)
set(POOL_SUMMARY "Clean a dirty swimming pool, level by level")
set(POOL_PACKAGE_CONTACT "Pool Cleanup developers <pool-cleanup@tidewell.com>"
    CACHE STRING "Maintainer of the Debian package")
set(POOL_SCREENSHOT_URL "https://tidewell.com/pool-cleanup/screenshots"
    CACHE STRING "Web folder where a release publishes the screenshots the metadata names")

set(POOL_PACKAGING_SOURCE ${CMAKE_SOURCE_DIR}/packaging)
set(POOL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(POOL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pool-cleanup)
set(POOL_ICON_PNG_SIZE 256)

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
configure_file(${POOL_PACKAGING_SOURCE}/pool-cleanup.6.in ${POOL_PACKAGING_OUT}/pool-cleanup.6
               @ONLY)
configure_file(${POOL_PACKAGING_SOURCE}/changelog ${POOL_PACKAGING_OUT}/changelog COPYONLY)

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
  COMMAND pool_svg_to_png ${POOL_PACKAGING_SOURCE}/pool-cleanup.svg ${POOL_ICON_PNG}
          ${POOL_ICON_PNG_SIZE}
  DEPENDS pool_svg_to_png ${POOL_PACKAGING_SOURCE}/pool-cleanup.svg
  COMMENT "Icon ${POOL_ICON_PNG_SIZE}x${POOL_ICON_PNG_SIZE}"
  VERBATIM)
set(POOL_GZIPPED "")
foreach(file pool-cleanup.6 changelog)
  add_custom_command(
    OUTPUT ${POOL_PACKAGING_OUT}/${file}.gz
    COMMAND gzip -9 -n -k -f ${POOL_PACKAGING_OUT}/${file}
    DEPENDS ${POOL_PACKAGING_OUT}/${file}
    VERBATIM)
  list(APPEND POOL_GZIPPED ${POOL_PACKAGING_OUT}/${file}.gz)
endforeach()
add_custom_target(pool_packaging_files ALL DEPENDS ${POOL_ICON_PNG} ${POOL_GZIPPED})

# --- Install rules ---
install(TARGETS pool-cleanup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${POOL_CONTENT_INSTALL_DIR} PATTERN "*.md" EXCLUDE)
install(FILES ${POOL_PACKAGING_OUT}/${POOL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${POOL_PACKAGING_SOURCE}/pool-cleanup.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${POOL_APP_ID}.svg)
install(FILES ${POOL_ICON_PNG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${POOL_ICON_PNG_SIZE}x${POOL_ICON_PNG_SIZE}/apps)
install(FILES ${POOL_PACKAGING_OUT}/${POOL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${POOL_PACKAGING_OUT}/pool-cleanup.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${POOL_PACKAGING_SOURCE}/copyright ${POOL_PACKAGING_OUT}/changelog.gz
        DESTINATION ${POOL_DOC_DIR})

# --- The Debian package (scripts/package) ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pool-cleanup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${POOL_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "children's game about cleaning a swimming pool")
set(CPACK_PACKAGE_DESCRIPTION ${POOL_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from dpkg-shlibdeps; the font is read by path, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# The rate buttons open the store page with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# --- The installed game, tested away from its build (tests/install/): the
# build's install as a test, the built package as the target package_check ---
set(POOL_INSTALLED_GAME_TEST
    ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DAPP_ID=${POOL_APP_ID} -DVERSION=${PROJECT_VERSION} -DPROGRAM_DIR=${CMAKE_INSTALL_BINDIR})
set(POOL_INSTALLED_GAME_SCRIPT ${CMAKE_SOURCE_DIR}/tests/install/installed_game_test.cmake)
add_custom_target(package_check
  COMMAND ${POOL_INSTALLED_GAME_TEST} -DSCRATCH=${CMAKE_BINARY_DIR}/package-check
          -DDEB_DIR=${CMAKE_BINARY_DIR} -P ${POOL_INSTALLED_GAME_SCRIPT}
  COMMENT "Checking the package as installed"
  VERBATIM)
if(BUILD_TESTING)
  add_test(NAME InstalledGame.RunsFromAnotherPrefixAndValidates
           COMMAND ${POOL_INSTALLED_GAME_TEST} -DSCRATCH=${CMAKE_BINARY_DIR}/installed-game-test
                   -P ${POOL_INSTALLED_GAME_SCRIPT})
  set_tests_properties(InstalledGame.RunsFromAnotherPrefixAndValidates
                       PROPERTIES LABELS install TIMEOUT 300)
endif()
