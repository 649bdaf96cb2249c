# CPack: `cpack -G DEB` in the build directory makes three Debian packages,
# one per install component:
#   librivevare1     runtime      the shared library
#   librivevare-dev  development  headers, the .so link, the static library,
#                                 the CMake and pkg-config files
#   rivevare-tools   tools        the rivevare tool and its man page
# Each carries /usr/share/doc/<package>/copyright and the Debian changelog.
set(RIVEVARE_PACKAGE_MAINTAINER "RIVEVARE developers <packages@rivevare.org>"
  CACHE STRING "The Maintainer of the Debian packages")

set(CPACK_PACKAGE_NAME rivevare)
# Each package has a synopsis of its own, the first line of its description;
# CPack puts the summary before it unless the summary is CPack's default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_PACKAGE_VENDOR "The RIVEVARE authors")
set(CPACK_PACKAGE_CONTACT "${RIVEVARE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
if(TARGET rivevare_tool)
  list(APPEND CPACK_COMPONENTS_ALL tools)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends between the packages of this version, from the components' DEPENDS.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_TOOLS_DEPENDS runtime)

set(description_tail "\n\
Keeps a host language's keywords and variables, takes script lines apart\n\
into words and classified tokens, and evaluates numeric expressions.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME librivevare1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "script-support library with a C ABI${description_tail}\n\
This package holds the shared library.")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# ldconfig runs through the trigger, not through maintainer scripts.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/drop_ldconfig_scripts.cmake)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME librivevare-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "script-support library with a C ABI - development files${description_tail}\n\
This package holds the headers (C and C++), the static library and the\n\
CMake and pkg-config files.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME rivevare-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "script-support library with a C ABI - command-line tool${description_tail}\n\
This package holds the rivevare tool, which runs the library's calls from\n\
the command line.")
set(CPACK_DEBIAN_TOOLS_PACKAGE_SHLIBDEPS ON)
# The tool links the library of librivevare1, which dpkg-shlibdeps finds in
# the build tree; the Depends on librivevare1 comes from the component.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})

# The copyright file and the gzipped changelog of each package, for the
# packages alone: a plain install leaves them out.
set(debian_docs ${PROJECT_BINARY_DIR}/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${debian_docs}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${debian_docs}/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9nf ${debian_docs}/changelog COMMAND_ERROR_IS_FATAL ANY)
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${component} upper)
  install(FILES ${debian_docs}/copyright ${debian_docs}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

include(CPack)
