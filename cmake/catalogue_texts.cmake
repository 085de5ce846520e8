# The game's name and summary in every language of content/texts, for the
# desktop entry and the AppStream metadata, read from the same catalogues the
# game shows its texts from (one line each: msgid "<id>" then msgstr "<text>").

# pool_catalogue_text(<catalogue.po> <id> <variable>): the text, or a
# configure error naming the file and the id.
function(pool_catalogue_text catalogue id variable)
  file(READ "${catalogue}" text)
  string(REPLACE "." "\\." pattern "${id}")
  string(REGEX MATCH "msgid \"${pattern}\"\nmsgstr \"([^\"\n]+)\"" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "${catalogue}: no one-line msgstr for '${id}'")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(pool_xml_escape text variable)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# Sets POOL_NAME and POOL_SUMMARY (English), POOL_DESKTOP_TRANSLATIONS (the
# Name[xx]= and Comment[xx]= lines) and POOL_METAINFO_NAMES /
# POOL_METAINFO_SUMMARIES (the xml:lang elements), with each language as a
# locale name (pt-BR.po gives pt_BR).
function(pool_catalogue_entries texts_dir)
  pool_catalogue_text("${texts_dir}/en.po" "app.name" name)
  pool_catalogue_text("${texts_dir}/en.po" "app.summary" summary)
  file(GLOB catalogues "${texts_dir}/*.po")
  list(SORT catalogues)
  set(desktop "")
  set(names "")
  set(summaries "")
  foreach(catalogue IN LISTS catalogues)
    get_filename_component(language "${catalogue}" NAME_WE)
    if(language STREQUAL "en")
      continue()
    endif()
    string(REPLACE "-" "_" locale "${language}")
    pool_catalogue_text("${catalogue}" "app.name" own_name)
    pool_catalogue_text("${catalogue}" "app.summary" own_summary)
    string(APPEND desktop "Name[${locale}]=${own_name}\nComment[${locale}]=${own_summary}\n")
    pool_xml_escape("${own_name}" own_name)
    pool_xml_escape("${own_summary}" own_summary)
    string(APPEND names "\n  <name xml:lang=\"${locale}\">${own_name}</name>")
    string(APPEND summaries "\n  <summary xml:lang=\"${locale}\">${own_summary}</summary>")
  endforeach()
  string(REGEX REPLACE "\n$" "" desktop "${desktop}")
  set(POOL_NAME "${name}" PARENT_SCOPE)
  set(POOL_SUMMARY "${summary}" PARENT_SCOPE)
  set(POOL_DESKTOP_TRANSLATIONS "${desktop}" PARENT_SCOPE)
  set(POOL_METAINFO_NAMES "${names}" PARENT_SCOPE)
  set(POOL_METAINFO_SUMMARIES "${summaries}" PARENT_SCOPE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogues})
endfunction()
