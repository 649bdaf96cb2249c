# Builds the Debian packages with CPack, checks their fields and what each
# holds, unpacks them into a scratch root and builds the C99 consumer against
# what they installed there.  The packages are left in WORK_DIR for
# lintian_test.cmake.  Skipped where the tools that make the packages are
# missing (dpkg-deb, dpkg-shlibdeps, file), except in CI.
#   cmake -DBUILD_DIR= -DWORK_DIR= -DCPACK= -DVERSION= -DLIBDIR= -DCONSUMER_DIR=
#         -DC_COMPILER= -DCXX_COMPILER= [-DSANITIZE=...] -P package_test.cmake

include(${CMAKE_CURRENT_LIST_DIR}/build_consumers.cmake)

set(in_ci "$ENV{CI}")

foreach(tool dpkg-deb dpkg-shlibdeps file)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    if(in_ci)
      message(FATAL_ERROR "${tool} is not installed")
    endif()
    message("SKIPPED: ${tool} is not installed")
    return()
  endif()
endforeach()
set(DPKG_DEB ${found_dpkg-deb})

file(REMOVE_RECURSE ${WORK_DIR})
run(${CPACK} -G DEB -B ${WORK_DIR} --config ${BUILD_DIR}/CPackConfig.cmake)

# package_file(NAME): the path of package NAME, which must exist.
function(package_file name)
  file(GLOB found ${WORK_DIR}/${name}_${VERSION}_*.deb)
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "no package ${name} ${VERSION}: ${found}")
  endif()
  set(deb ${found} PARENT_SCOPE)
endfunction()

# expect_in(TEXT WHAT ITEM...): every item is a line of TEXT.
function(expect_in text what)
  foreach(item IN LISTS ARGN)
    string(FIND "\n${text}" "\n${item}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what} lacks '${item}':\n${text}")
    endif()
  endforeach()
endfunction()

file(GLOB debs ${WORK_DIR}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "expected three packages, found: ${debs}")
endif()

set(lib usr/${LIBDIR})
set(library_files "./${lib}/librivevare.so.${VERSION}"
  "./${lib}/librivevare.so.1 -> librivevare.so.${VERSION}")
set(development_files ./usr/include/rivevare/rivevare.h ./usr/include/rivevare/rivevare.hpp
  "./${lib}/librivevare.so -> librivevare.so.1" ./${lib}/librivevare.a
  ./${lib}/pkgconfig/rivevare.pc ./${lib}/cmake/rivevare/rivevareConfig.cmake)
set(tools_files ./usr/bin/rivevare ./usr/share/man/man1/rivevare.1.gz)
foreach(entry "librivevare1;library" "librivevare-dev;development" "rivevare-tools;tools")
  list(GET entry 0 name)
  list(GET entry 1 files)
  package_file(${name})
  run(${DPKG_DEB} --contents ${deb})
  string(REGEX REPLACE "[^\n]* [0-9][0-9]:[0-9][0-9] ([^\n]+)\n" "\\1\n" paths "${out}")
  expect_in("${paths}" ${name} ${${files}_files}
    ./usr/share/doc/${name}/copyright ./usr/share/doc/${name}/changelog.gz)
  run(${DPKG_DEB} --field ${deb} Version Depends)
  if(NOT out MATCHES "^Version: ${VERSION}\n")
    message(FATAL_ERROR "${name}: ${out}")
  endif()
  if(NOT name STREQUAL "librivevare1" AND NOT out MATCHES "Depends: .*librivevare1 \\(= ${VERSION}\\)")
    message(FATAL_ERROR "${name} does not depend on librivevare1 ${VERSION}: ${out}")
  endif()
endforeach()

# The library: its shlibs, ldconfig through the trigger and no maintainer
# scripts.
package_file(librivevare1)
run(${DPKG_DEB} --control ${deb} ${WORK_DIR}/control)
file(READ ${WORK_DIR}/control/shlibs shlibs)
file(READ ${WORK_DIR}/control/triggers triggers)
expect_in("${shlibs}" shlibs "librivevare 1 librivevare1 (>= ${VERSION})")
expect_in("${triggers}" triggers "activate-noawait ldconfig")
foreach(script postinst postrm preinst prerm)
  if(EXISTS ${WORK_DIR}/control/${script})
    message(FATAL_ERROR "librivevare1 has a ${script}")
  endif()
endforeach()

# The Debian changelog's latest entry is this version.
set(root ${WORK_DIR}/root)
foreach(deb IN LISTS debs)
  run(${DPKG_DEB} --extract ${deb} ${root})
endforeach()
run(gzip -dc ${root}/usr/share/doc/librivevare1/changelog.gz)
if(NOT out MATCHES "^rivevare \\(${VERSION}\\) ")
  message(FATAL_ERROR "the changelog does not begin with ${VERSION}:\n${out}")
endif()

# Installed: the pkg-config file names /usr, the tool runs, hosts build.
file(STRINGS ${root}/${lib}/pkgconfig/rivevare.pc prefix REGEX "^prefix=")
if(NOT prefix STREQUAL "prefix=/usr")
  message(FATAL_ERROR "rivevare.pc: ${prefix}")
endif()
expect_output("rivevare ${VERSION}\n"
  ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${root}/${lib} ${root}/usr/bin/rivevare --version)
build_consumers(${root}/usr ${root}/${lib} ${WORK_DIR})
file(REMOVE_RECURSE ${root} ${WORK_DIR}/control ${WORK_DIR}/consumer)
