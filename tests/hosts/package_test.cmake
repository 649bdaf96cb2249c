# Builds the Debian package with CPack and checks what it holds.
#   cmake -DBUILD_DIR= -DWORK_DIR= -DCPACK= -P package_test.cmake

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
run(${CPACK} -G DEB -B ${WORK_DIR} --config ${BUILD_DIR}/CPackConfig.cmake)
file(GLOB debs ${WORK_DIR}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${debs}")
endif()

run(dpkg-deb --field ${debs} Package Version)
if(NOT out MATCHES "Package: rivevare\nVersion: ${VERSION}\n")
  message(FATAL_ERROR "package fields:\n${out}")
endif()
run(dpkg-deb --contents ${debs})
foreach(file
    usr/include/rivevare/rivevare.h usr/include/rivevare/rivevare.hpp
    usr/lib/librivevare.so.${VERSION} "usr/lib/librivevare.so.1 -> librivevare.so.${VERSION}"
    "usr/lib/librivevare.so -> librivevare.so.1" usr/lib/librivevare.a
    usr/lib/pkgconfig/rivevare.pc usr/lib/cmake/rivevare/rivevareConfig.cmake
    usr/bin/rivevare usr/share/man/man1/rivevare.1)
  string(FIND "${out}" " ./${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not in the package: ${file}\n${out}")
  endif()
endforeach()

# The pkg-config file names the package's prefix.
run(dpkg-deb --extract ${debs} ${WORK_DIR}/root)
file(STRINGS ${WORK_DIR}/root/usr/lib/pkgconfig/rivevare.pc prefix REGEX "^prefix=")
if(NOT prefix STREQUAL "prefix=/usr")
  message(FATAL_ERROR "rivevare.pc: ${prefix}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
