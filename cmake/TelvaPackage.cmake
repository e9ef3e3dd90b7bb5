# The CMake package of the installed libraries: TelvaConfig.cmake finds the dependencies and includes each
# library's exported targets.
include(CMakePackageConfigHelpers)
get_property(TELVA_COMPONENT_LIST GLOBAL PROPERTY TELVA_COMPONENTS)
string(REPLACE ";" " " TELVA_COMPONENT_LIST "${TELVA_COMPONENT_LIST}")
string(REPLACE ";" " " TELVA_OCCT_LIBRARIES "${TELVA_OCCT_LIBRARIES}")
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/TelvaConfig.cmake.in
  ${CMAKE_BINARY_DIR}/TelvaConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Telva)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/TelvaConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/TelvaConfig.cmake ${CMAKE_BINARY_DIR}/TelvaConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Telva COMPONENT Core)
