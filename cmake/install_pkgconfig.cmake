# Runs at install time (see install.cmake): writes rivevare.pc for the prefix
# being installed to and installs it.  Directories that are absolute stay as
# they are; relative ones are written under ${prefix}.
set(RIVEVARE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
if(IS_ABSOLUTE "${RIVEVARE_LIBDIR}")
  set(RIVEVARE_PC_LIBDIR "${RIVEVARE_LIBDIR}")
  set(pc_destination "${RIVEVARE_LIBDIR}/pkgconfig")
else()
  set(RIVEVARE_PC_LIBDIR "\${exec_prefix}/${RIVEVARE_LIBDIR}")
  set(pc_destination "${CMAKE_INSTALL_PREFIX}/${RIVEVARE_LIBDIR}/pkgconfig")
endif()
if(IS_ABSOLUTE "${RIVEVARE_INCLUDEDIR}")
  set(RIVEVARE_PC_INCLUDEDIR "${RIVEVARE_INCLUDEDIR}")
else()
  set(RIVEVARE_PC_INCLUDEDIR "\${prefix}/${RIVEVARE_INCLUDEDIR}")
endif()
# A static link needs the C++ runtime and the thread library.
string(STRIP "-lstdc++ -lm ${CMAKE_THREAD_LIBS_INIT}" RIVEVARE_PC_LIBS_PRIVATE)
configure_file("${RIVEVARE_PC_TEMPLATE}" "${RIVEVARE_PC_OUTPUT}" @ONLY)
file(INSTALL DESTINATION "${pc_destination}" TYPE FILE FILES "${RIVEVARE_PC_OUTPUT}")
