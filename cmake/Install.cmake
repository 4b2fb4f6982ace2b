# Install rules: the library, its headers (in include/velmont-pdfium/), the
# engine beside the library, a CMake package (find_package(VelmontPDFium)) and
# a pkg-config file.

include(CMakePackageConfigHelpers)

set(_velmont_libraries velmont_pdfium)
if(TARGET velmont_window)
  list(APPEND _velmont_libraries velmont_window)
endif()
install(TARGETS ${_velmont_libraries} EXPORT VelmontPDFiumTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY include/ DESTINATION ${VELMONT_INSTALL_INCLUDEDIR})

# The engine goes beside the library under its soname, so that the library's
# $ORIGIN run path finds it wherever the tree is installed.
get_filename_component(_velmont_engine_real "${PDFIUM_LIBRARY}" REALPATH)
install(FILES "${_velmont_engine_real}" DESTINATION ${CMAKE_INSTALL_LIBDIR} RENAME libpdfium.so)

set(VELMONT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VelmontPDFium)
install(EXPORT VelmontPDFiumTargets NAMESPACE Velmont:: DESTINATION ${VELMONT_CMAKE_DIR})
configure_package_config_file(cmake/VelmontPDFiumConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VelmontPDFiumConfig.cmake INSTALL_DESTINATION ${VELMONT_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VelmontPDFiumConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VelmontPDFiumConfig.cmake
              ${PROJECT_BINARY_DIR}/VelmontPDFiumConfigVersion.cmake
        DESTINATION ${VELMONT_CMAKE_DIR})

file(RELATIVE_PATH VELMONT_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
configure_file(cmake/velmont-pdfium.pc.in ${PROJECT_BINARY_DIR}/velmont-pdfium.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/velmont-pdfium.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
