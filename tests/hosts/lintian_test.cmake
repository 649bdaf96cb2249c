# lintian on the packages that package_test.cmake left in PACKAGE_DIR: no
# errors and no warnings.  Skipped where lintian is missing, except in CI.
#   cmake -DPACKAGE_DIR= -P lintian_test.cmake

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

set(in_ci "$ENV{CI}")

find_program(LINTIAN lintian)
if(NOT LINTIAN)
  if(in_ci)
    message(FATAL_ERROR "lintian is not installed")
  endif()
  message("SKIPPED: lintian is not installed")
  return()
endif()
file(GLOB debs ${PACKAGE_DIR}/*.deb)
if(NOT debs)
  message(FATAL_ERROR "no packages in ${PACKAGE_DIR}")
endif()
run(${LINTIAN} --fail-on error,warning --tag-display-limit 0 ${debs})
message("${out}")
