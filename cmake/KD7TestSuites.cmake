# CTest runs each test suite (the tests of one fixture or TEST name) of a
# test program in one process. Starting a sanitized test program costs more
# than most of its tests (the loader applies millions of relocations of the
# sanitizer's check records at every start), so one process per test made
# most of the test stage. The suites are listed when ctest starts, like
# gtest_discover_tests' PRE_TEST mode, so a new test needs no cmake run.
#
# Test names are "<program>.<suite>": a suite name may be used by two
# programs. `ctest -R <suite>` still selects a suite; the program's own
# --gtest_filter selects single tests.
#
# Every entry has a time: KD7_TEST_TIMEOUT (seconds) tells the test program's
# watchdog when to end it with every thread's stack in the log (see
# tests/support/Watchdog.h), and CTest's TIMEOUT, five minutes later (gdb
# reads a large program's symbols slowly on a loaded machine), ends it
# should the watchdog itself hang. The time is the suite's
# in tests/suite-times.txt (a few times its usual length under the
# sanitizers on a loaded machine), else KD7_TEST_DEFAULT_SECONDS.

set(KD7_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
set(KD7_TEST_TIMES_FILE "${CMAKE_CURRENT_LIST_DIR}/../tests/suite-times.txt")
set(KD7_TEST_DEFAULT_SECONDS 600)

function(kd7_test_suites target)
  cmake_parse_arguments(S "" "" "ENVIRONMENT" ${ARGN})
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  string(REPLACE ";" "\\;" env "${S_ENVIRONMENT}")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(EXISTS \"$<TARGET_FILE:${target}>\")
  if(NOT EXISTS \"${ctest_file}\" OR \"$<TARGET_FILE:${target}>\" IS_NEWER_THAN \"${ctest_file}\"
     OR \"${KD7_TEST_TIMES_FILE}\" IS_NEWER_THAN \"${ctest_file}\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\"
      -D KD7_SUITES_LIST=1
      -D \"TEST_EXECUTABLE=$<TARGET_FILE:${target}>\"
      -D \"TEST_TARGET=${target}\"
      -D \"TEST_ENVIRONMENT=${env}\"
      -D \"TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}\"
      -D \"TEST_TIMES_FILE=${KD7_TEST_TIMES_FILE}\"
      -D \"TEST_DEFAULT_SECONDS=${KD7_TEST_DEFAULT_SECONDS}\"
      -D \"CTEST_FILE=${ctest_file}\"
      -P \"${KD7_TEST_SUITES_SCRIPT}\"
      RESULT_VARIABLE kd7_rc)
    if(NOT kd7_rc EQUAL 0)
      add_test(${target}.NOT_LISTED ${target}.NOT_LISTED)
    endif()
  endif()
  include(\"${ctest_file}\" OPTIONAL)
else()
  add_test(${target}.NOT_BUILT ${target}.NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# Script mode: list the program's suites and write one add_test per suite.
if(KD7_SUITES_LIST)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${TEST_ENVIRONMENT}
      "${TEST_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${TEST_WORKING_DIR}"
    TIMEOUT 120
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${rc}):\n${out}\n${err}")
  endif()
  # A line of its own per suite, "Suite." (a typed or parameterised suite
  # "Prefix/Suite/0." and a comment may follow); its tests are indented.
  # Semicolons in parameter comments must not split the lines.
  string(REPLACE ";" "," out "${out}")
  string(REPLACE "\n" ";" lines "${out}")
  set(suites "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      if(NOT suite MATCHES "^DISABLED_" AND NOT suite MATCHES "/DISABLED_")
        list(APPEND suites "${suite}")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  # The suites' own times: "program.Suite seconds" a line, # comments.
  set(times "")
  if(EXISTS "${TEST_TIMES_FILE}")
    file(STRINGS "${TEST_TIMES_FILE}" times REGEX "^[A-Za-z0-9_.]+ +[0-9]+ *$")
  endif()
  set(script "")
  foreach(suite IN LISTS suites)
    string(REPLACE "/" "_" name "${suite}")
    set(seconds ${TEST_DEFAULT_SECONDS})
    foreach(line IN LISTS times)
      if(line MATCHES "^([A-Za-z0-9_.]+) +([0-9]+) *$" AND CMAKE_MATCH_1 STREQUAL "${TEST_TARGET}.${name}")
        set(seconds ${CMAKE_MATCH_2})
      endif()
    endforeach()
    math(EXPR backstop "${seconds} + 300")
    set(env "KD7_TEST_TIMEOUT=${seconds}")
    if(NOT TEST_ENVIRONMENT STREQUAL "")
      set(env "${TEST_ENVIRONMENT};KD7_TEST_TIMEOUT=${seconds}")
    endif()
    string(APPEND script
      "add_test([=[${TEST_TARGET}.${name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${TEST_TARGET}.${name}]=] PROPERTIES WORKING_DIRECTORY [=[${TEST_WORKING_DIR}]=]"
      " TIMEOUT ${backstop} ENVIRONMENT [=[${env}]=])\n")
  endforeach()
  file(WRITE "${CTEST_FILE}.tmp" "${script}")
  file(RENAME "${CTEST_FILE}.tmp" "${CTEST_FILE}")
endif()
