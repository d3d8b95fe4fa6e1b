# Registers one CTest entry per GoogleTest suite of a test binary: the entry runs the binary with
# the filter "<suite>.*", so CTest starts a few hundred processes instead of one per case, and a
# failing entry's output still names each failing case. Each entry also writes its results as
# XML into a directory of its own, which scripts/test_report.py reads for the run's summary.
#
# Read by CTest each time it starts (a test include file), with these set by the include file
# that CMakeLists.txt writes:
#   MORVANE_TEST_BINARY   the test binary
#   MORVANE_TEST_SUITES   where the list of its suites is kept between runs
#   MORVANE_TEST_RESULTS  the directory of the XML results
# The list is rebuilt only when the binary is newer than it, so an unchanged binary is not asked
# for its tests again.

if(NOT EXISTS "${MORVANE_TEST_BINARY}")
  # CTest reports this entry as failed: the binary is not built yet.
  add_test(kelpir_tests_NOT_BUILT "${MORVANE_TEST_BINARY}")
  return()
endif()

if(NOT EXISTS "${MORVANE_TEST_SUITES}" OR "${MORVANE_TEST_BINARY}" IS_NEWER_THAN "${MORVANE_TEST_SUITES}")
  execute_process(
    COMMAND "${MORVANE_TEST_BINARY}" --gtest_list_tests
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE listing_errors
    RESULT_VARIABLE listing_status
    TIMEOUT 60)
  if(NOT listing_status EQUAL 0)
    message(FATAL_ERROR "${MORVANE_TEST_BINARY} --gtest_list_tests failed (${listing_status}):\n"
                        "${listing}${listing_errors}")
  endif()
  # A suite's line starts at the margin and ends its name with a full stop (a typed or
  # parameterised suite may add a comment after it); the cases are indented below it.
  string(REGEX MATCHALL "(^|\n)[A-Za-z0-9_/]+\\." suite_lines "${listing}")
  set(suites "")
  foreach(line IN LISTS suite_lines)
    string(REGEX REPLACE "^\n?(.*)\\.$" "\\1" suite "${line}")
    list(APPEND suites "${suite}")
  endforeach()
  list(JOIN suites "\n" suites_text)
  file(WRITE "${MORVANE_TEST_SUITES}" "${suites_text}\n")
endif()

file(STRINGS "${MORVANE_TEST_SUITES}" suites)
foreach(suite IN LISTS suites)
  string(REPLACE "/" "-" result_name "${suite}")
  # Not brief: should a case crash, the log's last "[ RUN ]" line of its entry names it.
  add_test("${suite}" "${MORVANE_TEST_BINARY}" "--gtest_filter=${suite}.*"
           "--gtest_output=xml:${MORVANE_TEST_RESULTS}/${result_name}.xml")
endforeach()
