# Installs the build tree into a temporary prefix, checks what is there, and
# builds and runs the C99 consumer against it through pkg-config and through
# find_package.
#   cmake -DBUILD_DIR= -DWORK_DIR= -DCONSUMER_DIR= -DLIBDIR= -DVERSION= -DC_COMPILER=
#         -DCXX_COMPILER= [-DSANITIZE=address,undefined] -P install_test.cmake

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

function(expect_output expected)
  run(${ARGN})
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "${ARGN} printed '${out}', expected '${expected}'")
  endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(libdir ${prefix}/${LIBDIR})
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(file
    include/rivevare/rivevare.h include/rivevare/rivevare.hpp
    ${LIBDIR}/librivevare.so.${VERSION} ${LIBDIR}/librivevare.so.1 ${LIBDIR}/librivevare.so
    ${LIBDIR}/librivevare.a ${LIBDIR}/pkgconfig/rivevare.pc
    ${LIBDIR}/cmake/rivevare/rivevareConfig.cmake
    ${LIBDIR}/cmake/rivevare/rivevareConfigVersion.cmake
    bin/rivevare share/man/man1/rivevare.1)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ_SYMLINK ${libdir}/librivevare.so.1 soname_target)
if(NOT soname_target STREQUAL "librivevare.so.${VERSION}")
  message(FATAL_ERROR "librivevare.so.1 points to ${soname_target}")
endif()
file(GLOB headers RELATIVE ${prefix}/include ${prefix}/include/*/*)
if(NOT headers STREQUAL "rivevare/rivevare.h;rivevare/rivevare.hpp")
  message(FATAL_ERROR "installed headers: ${headers}")
endif()
# The tool finds the library it was installed with.
expect_output("rivevare ${VERSION}\n" ${prefix}/bin/rivevare --version)

set(flags "")
if(SANITIZE)
  set(flags -fsanitize=${SANITIZE})
endif()
set(expected "0 9\n")

# Through pkg-config.
set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
run(pkg-config --cflags --libs rivevare)
separate_arguments(pc_flags UNIX_COMMAND "${out}")
run(${C_COMPILER} -std=c99 -pedantic-errors -Werror ${flags} ${CONSUMER_DIR}/consumer.c
    ${pc_flags} -o ${WORK_DIR}/consumer_pkgconfig)
expect_output("${expected}"
  ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${WORK_DIR}/consumer_pkgconfig)

# Through find_package, against the shared and the static library.
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer
    -DCMAKE_PREFIX_PATH=${prefix} -DEXPECTED_INCLUDE_DIR=${prefix}/include
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_C_FLAGS=${flags}" "-DCMAKE_CXX_FLAGS=${flags}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
expect_output("${expected}" ${WORK_DIR}/consumer/consumer_shared)
expect_output("${expected}" ${WORK_DIR}/consumer/consumer_static)
file(REMOVE_RECURSE ${WORK_DIR})
