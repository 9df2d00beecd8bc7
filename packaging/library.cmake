# The library for C++ programs, as the Development component of the install:
# lib/libstardate.a, include/stardate/stardate.h and chrono.h, the CMake package
# (find_package(StarDate) gives StarDate::stardate) and stardate.pc for
# pkg-config. Both find the library relative to where they are installed,
# so that any prefix works.
include(CMakePackageConfigHelpers)
install(TARGETS stardate EXPORT StarDateTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/stardate/stardate.h ${PROJECT_SOURCE_DIR}/stardate/chrono.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/stardate COMPONENT Development)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/StarDate)
install(EXPORT StarDateTargets NAMESPACE StarDate:: DESTINATION ${package_dir}
        COMPONENT Development)
configure_package_config_file(StarDateConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/StarDateConfig.cmake
                              INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/StarDateConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/StarDateConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/StarDateConfigVersion.cmake
        DESTINATION ${package_dir} COMPONENT Development)
file(RELATIVE_PATH pkgconfig_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" pkgconfig_to_prefix "${pkgconfig_to_prefix}")
configure_file(stardate.pc.in ${CMAKE_CURRENT_BINARY_DIR}/stardate.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/stardate.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
