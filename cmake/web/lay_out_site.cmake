# Lays the page out in SITE_DIR: the program (PROGRAM.js, .wasm, .data), the
# page's own files from PAGE_DIR, the icons, files.json (every file with its
# size and hash, for the loader) and the service worker with the list of files
# it keeps for offline play and a version that changes with any of them, and
# a brotli and a gzip copy of each file.
#
#   cmake -DPROGRAM_DIR=... -DPROGRAM=pool-cleanup -DPAGE_DIR=web -DSITE_DIR=site
#         -DICON_MAKER=scripts/web/make-icons
#         -DCOMPRESSOR=scripts/web/compress-site.mjs -P lay_out_site.cmake

foreach(variable PROGRAM_DIR PROGRAM PAGE_DIR SITE_DIR ICON_MAKER COMPRESSOR)
  if(NOT ${variable})
    message(FATAL_ERROR "lay_out_site.cmake needs -D${variable}=...")
  endif()
endforeach()

# A new folder each time, so that nothing of an older build lingers.
file(REMOVE_RECURSE "${SITE_DIR}")
file(MAKE_DIRECTORY "${SITE_DIR}")
foreach(suffix js wasm data)
  file(COPY "${PROGRAM_DIR}/${PROGRAM}.${suffix}" DESTINATION "${SITE_DIR}")
endforeach()
file(GLOB page_files "${PAGE_DIR}/*")
list(FILTER page_files EXCLUDE REGEX "\\.in$")
file(COPY ${page_files} DESTINATION "${SITE_DIR}")
execute_process(COMMAND python3 "${ICON_MAKER}" "${SITE_DIR}/icons" RESULT_VARIABLE icons_made)
if(NOT icons_made EQUAL 0)
  message(FATAL_ERROR "${ICON_MAKER} failed")
endif()

file(GLOB_RECURSE site_files RELATIVE "${SITE_DIR}" "${SITE_DIR}/*")
list(SORT site_files)
set(listing "")
set(hashes "")
foreach(file IN LISTS site_files)
  file(SIZE "${SITE_DIR}/${file}" bytes)
  file(SHA256 "${SITE_DIR}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
  if(listing)
    string(APPEND listing ",\n")
  endif()
  string(APPEND listing "    \"${file}\": {\"bytes\": ${bytes}, \"hash\": \"${hash}\"}")
endforeach()
string(SHA256 SITE_VERSION "${hashes}")
string(SUBSTRING "${SITE_VERSION}" 0 16 SITE_VERSION)
set(SITE_LISTING "{\n  \"version\": \"${SITE_VERSION}\",\n  \"files\": {\n${listing}\n  }\n}")
file(WRITE "${SITE_DIR}/files.json" "${SITE_LISTING}\n")
# The worker carries the list itself: a new build is a new worker.
configure_file("${PAGE_DIR}/service-worker.js.in" "${SITE_DIR}/service-worker.js" @ONLY)

# Brotli and gzip copies beside every file, for hosts that send them
# (README, "Play on a phone or tablet").
execute_process(COMMAND node "${COMPRESSOR}" "${SITE_DIR}" RESULT_VARIABLE compressed)
if(NOT compressed EQUAL 0)
  message(FATAL_ERROR "${COMPRESSOR} failed")
endif()
