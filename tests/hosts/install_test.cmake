# Installs the build tree into a temporary prefix, checks what is there, and
# builds and runs the C99 consumer against it.
#   cmake -DBUILD_DIR= -DWORK_DIR= -DCONSUMER_DIR= -DLIBDIR= -DVERSION= -DC_COMPILER=
#         -DCXX_COMPILER= [-DSANITIZE=address,undefined] -P install_test.cmake

include(${CMAKE_CURRENT_LIST_DIR}/build_consumers.cmake)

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
    bin/rivevare share/man/man1/rivevare.1.gz)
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

build_consumers(${prefix} ${libdir} ${WORK_DIR})
file(REMOVE_RECURSE ${WORK_DIR})
