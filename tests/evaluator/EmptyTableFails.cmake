# Runs evaluator_cases on a table of only a comment and an empty line, which must fail and say
# that the table has no cases. The table is written into the build tree and removed again.
#   cmake -DRUNNER=path/to/evaluator_cases -DTABLE=path/in/the/build/tree.tsv -P EmptyTableFails.cmake
file(WRITE "${TABLE}" "# every case of this table is gone\n\n")
execute_process(COMMAND "${RUNNER}" "${TABLE}" RESULT_VARIABLE status OUTPUT_VARIABLE output)
file(REMOVE "${TABLE}")
if(NOT status EQUAL 1 OR NOT output MATCHES "no cases")
  message(FATAL_ERROR "evaluator_cases accepted a table without cases (exit ${status}):\n${output}")
endif()
