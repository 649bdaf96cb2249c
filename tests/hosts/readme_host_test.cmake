# The host loop of the README compiles as C99 and prints what the README
# says it prints.
#   cmake -DREADME= -DINCLUDE_DIR= -DLIBRARY= -DC_COMPILER= -DWORK_DIR=
#         [-DSANITIZE=address,undefined] -P readme_host_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

file(READ ${README} readme)
string(FIND "${readme}" "```c\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "no C example in ${README}")
endif()
math(EXPR start "${start} + 5")
string(SUBSTRING "${readme}" ${start} -1 rest)
string(FIND "${rest}" "```" length)
string(SUBSTRING "${rest}" 0 ${length} source)

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/host.c "${source}")
file(WRITE ${WORK_DIR}/input "LET r = 1/3\nLET x\nPRINT r * 3\nPRINT PI * 2 * 2\nPRINT\nPRINT r / 0\n")
set(flags "")
if(SANITIZE)
  set(flags -fsanitize=${SANITIZE})
endif()
get_filename_component(library_dir ${LIBRARY} DIRECTORY)
run(${C_COMPILER} -std=c99 -pedantic-errors -Wall -Wextra -Werror ${flags} -I${INCLUDE_DIR}
    ${WORK_DIR}/host.c ${LIBRARY} -Wl,-rpath,${library_dir} -o ${WORK_DIR}/host)
execute_process(COMMAND ${WORK_DIR}/host INPUT_FILE ${WORK_DIR}/input
  RESULT_VARIABLE status OUTPUT_VARIABLE out)
set(expected "1\n12.56637061\n0\nerror 14: Divide by Zero\nPRINT r / 0\n        ^\n")
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the README's host gave (${status}):\n${out}\nexpected:\n${expected}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
