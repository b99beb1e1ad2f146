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

set(KD7_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(kd7_test_suites target)
  cmake_parse_arguments(S "" "" "ENVIRONMENT" ${ARGN})
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  string(REPLACE ";" "\\;" env "${S_ENVIRONMENT}")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(EXISTS \"$<TARGET_FILE:${target}>\")
  if(NOT EXISTS \"${ctest_file}\" OR \"$<TARGET_FILE:${target}>\" IS_NEWER_THAN \"${ctest_file}\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\"
      -D KD7_SUITES_LIST=1
      -D \"TEST_EXECUTABLE=$<TARGET_FILE:${target}>\"
      -D \"TEST_TARGET=${target}\"
      -D \"TEST_ENVIRONMENT=${env}\"
      -D \"TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}\"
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
  set(script "")
  foreach(suite IN LISTS suites)
    string(REPLACE "/" "_" name "${suite}")
    string(APPEND script
      "add_test([=[${TEST_TARGET}.${name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${TEST_TARGET}.${name}]=] PROPERTIES WORKING_DIRECTORY [=[${TEST_WORKING_DIR}]=]")
    if(NOT TEST_ENVIRONMENT STREQUAL "")
      string(APPEND script " ENVIRONMENT [=[${TEST_ENVIRONMENT}]=]")
    endif()
    string(APPEND script ")\n")
  endforeach()
  file(WRITE "${CTEST_FILE}.tmp" "${script}")
  file(RENAME "${CTEST_FILE}.tmp" "${CTEST_FILE}")
endif()
