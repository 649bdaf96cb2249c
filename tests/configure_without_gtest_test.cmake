# Configures the project without GoogleTest and without the examples, and
# checks that the configure says the tests are off and still generates the
# library and the tool, and nothing that needs the two.
#   cmake -DSOURCE_DIR= -DWORK_DIR= -DC_COMPILER= -DCXX_COMPILER= -P configure_without_gtest_test.cmake

include(${CMAKE_CURRENT_LIST_DIR}/hosts/run.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DRIVEVARE_BUILD_EXAMPLES=OFF
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
if(NOT out MATCHES "GoogleTest not found: RIVEVARE_BUILD_TESTS is off")
  message(FATAL_ERROR "the configure did not say that the tests are off:\n${out}")
endif()

run(${CMAKE_COMMAND} --build ${WORK_DIR} --target help)
foreach(target rivevare rivevare_static rivevare_tool)
  if(NOT out MATCHES "\\.\\.\\. ${target}\n")
    message(FATAL_ERROR "no target ${target}:\n${out}")
  endif()
endforeach()
foreach(target basic gcode cpp_header_test_cxx17 parser_test)
  if(out MATCHES "\\.\\.\\. ${target}\n")
    message(FATAL_ERROR "target ${target} generated without its option:\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
