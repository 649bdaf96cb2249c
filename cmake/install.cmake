# Install rules: the shared and static libraries, the headers, the CMake
# package (rivevare::rivevare, rivevare::static), the pkg-config file and,
# when built, the rivevare tool with its man page.
include(CMakePackageConfigHelpers)

set(RIVEVARE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/rivevare)

# Inside the build the static library is rivevare_static; consumers of the
# package see it as rivevare::static, like the alias.
set_target_properties(rivevare_static PROPERTIES EXPORT_NAME static)

install(TARGETS rivevare rivevare_static EXPORT rivevareTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(FILES
    ${PROJECT_SOURCE_DIR}/include/rivevare/rivevare.h
    ${PROJECT_SOURCE_DIR}/include/rivevare/rivevare.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/rivevare COMPONENT development)

install(EXPORT rivevareTargets NAMESPACE rivevare::
  DESTINATION ${RIVEVARE_CMAKE_DIR} COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/rivevareConfig.cmake.in
  ${PROJECT_BINARY_DIR}/rivevareConfig.cmake
  INSTALL_DESTINATION ${RIVEVARE_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/rivevareConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/rivevareConfig.cmake
    ${PROJECT_BINARY_DIR}/rivevareConfigVersion.cmake
  DESTINATION ${RIVEVARE_CMAKE_DIR} COMPONENT development)

# The pkg-config file is written at install time, so that it names the prefix
# actually installed to (cmake --install --prefix, CPack's prefix), in a
# directory of its own for each destination: installs may run side by side.
install(CODE "
  set(RIVEVARE_PC_TEMPLATE \"${CMAKE_CURRENT_LIST_DIR}/rivevare.pc.in\")
  string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(RIVEVARE_PC_OUTPUT \"${PROJECT_BINARY_DIR}/pkgconfig/\${destination}/rivevare.pc\")
  set(RIVEVARE_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(RIVEVARE_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(PROJECT_DESCRIPTION \"${PROJECT_DESCRIPTION}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(CMAKE_THREAD_LIBS_INIT \"${CMAKE_THREAD_LIBS_INIT}\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/install_pkgconfig.cmake\")
" COMPONENT development)

if(TARGET rivevare_tool)
  install(TARGETS rivevare_tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
  install(FILES ${RIVEVARE_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
