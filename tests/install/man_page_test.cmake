# SPDX-FileCopyrightText: 2027 The Pool Cleanup developers
# SPDX-License-Identifier: MIT
#
# The manual page lists every option the program's --help prints, and has
# the FILES section that says where the progress and the picture cache live.
#
#   cmake -DPROGRAM=pool-cleanup -DMAN_PAGE=pool-cleanup.6 -P man_page_test.cmake
cmake_minimum_required(VERSION 3.22)

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${code})")
endif()
file(READ ${MAN_PAGE} page)
# groff writes a dash of an option as "\-".
string(REPLACE "\\-" "-" page "${page}")

string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
if(count LESS 2)
  message(FATAL_ERROR "no options read from --help:\n${help}")
endif()
set(missing "")
foreach(option ${options})
  string(FIND "${page}" "${option}" at)
  if(at EQUAL -1)
    list(APPEND missing ${option})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the manual page does not list: ${missing}")
endif()

foreach(expected ".SH FILES" "preferences.sqlite3" "first-frame-pictures")
  string(FIND "${page}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page lacks \"${expected}\"")
  endif()
endforeach()
