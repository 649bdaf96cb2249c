# build_consumers(PREFIX LIBDIR WORK_DIR): builds the C99 consumer against
# the library installed under PREFIX (its libraries in LIBDIR) through
# pkg-config and through find_package, against the shared and the static
# library, and checks what each program prints.  Reads CONSUMER_DIR,
# C_COMPILER, CXX_COMPILER, VERSION and SANITIZE.

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

function(expect_output expected)
  run(${ARGN})
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "${ARGN} printed '${out}', expected '${expected}'")
  endif()
endfunction()

function(build_consumers prefix libdir work_dir)
  set(flags "")
  if(SANITIZE)
    set(flags -fsanitize=${SANITIZE})
  endif()
  set(expected "0 9 ${VERSION}\n")

  # Through pkg-config, with the prefix that the file names moved to where
  # the files are.
  set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
  run(pkg-config --define-variable=prefix=${prefix} --cflags --libs rivevare)
  separate_arguments(pc_flags UNIX_COMMAND "${out}")
  run(${C_COMPILER} -std=c99 -pedantic-errors -Werror ${flags} ${CONSUMER_DIR}/consumer.c
      ${pc_flags} -o ${work_dir}/consumer_pkgconfig)
  expect_output("${expected}"
    ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${work_dir}/consumer_pkgconfig)

  # Through find_package, against the shared and the static library.
  run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${work_dir}/consumer
      -DCMAKE_PREFIX_PATH=${prefix} -DEXPECTED_INCLUDE_DIR=${prefix}/include
      -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
      "-DCMAKE_C_FLAGS=${flags}" "-DCMAKE_CXX_FLAGS=${flags}")
  run(${CMAKE_COMMAND} --build ${work_dir}/consumer)
  expect_output("${expected}" ${work_dir}/consumer/consumer_shared)
  expect_output("${expected}" ${work_dir}/consumer/consumer_static)
endfunction()
