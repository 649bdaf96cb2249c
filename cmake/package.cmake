# CPack: `cpack -G DEB` in the build directory makes one Debian package with
# the libraries, the headers, the CMake and pkg-config files, the tool and its
# man page.
set(CPACK_PACKAGE_NAME rivevare)
set(CPACK_PACKAGE_VENDOR "RIVEVARE developers")
set(CPACK_PACKAGE_CONTACT "RIVEVARE developers <rivevare@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Keeps a host language's keywords and variables, takes script lines apart\n\
into words and classified tokens, and evaluates numeric expressions.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The tool links the library of the same package; dpkg-shlibdeps finds it there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
include(CPack)
