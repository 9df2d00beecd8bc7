# Installs the library for C++ programs as the Development component of the
# install: lib/libstardate.a, the headers of STARDATE_PUBLIC_HEADERS under
# include/ (include/stardate/stardate.h), the CMake package
# (find_package(StarDate) gives StarDate::stardate) and stardate.pc for
# pkg-config. Both find the library relative to where they are installed, so
# that any prefix works.
include(CMakePackageConfigHelpers)
install(TARGETS stardate EXPORT StarDateTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
foreach(header IN LISTS STARDATE_PUBLIC_HEADERS)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder} COMPONENT Development)
endforeach()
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

# The Debian package of the component, libstardate-dev, made beside the
# programs' (CMakeLists.txt). The archive uses the symbols and the
# std::string of the C++ library it was compiled against, so a program
# links it with that one, whichever compiler builds the program: the
# package depends on its development package, libstdc++-<release>-dev (or
# any later one, as libstdc++-dev) or libc++-dev, as the compiler's own
# macros tell.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/cxx_library_probe.cc)
  file(WRITE ${probe} "#include <cstddef>\n")
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -dM -E ${probe}
                  OUTPUT_VARIABLE macros RESULT_VARIABLE status ERROR_QUIET)
  file(REMOVE ${probe})
  if(status EQUAL 0 AND macros MATCHES "#define _GLIBCXX_RELEASE ([0-9]+)")
    set(cxx_library_package "libstdc++-${CMAKE_MATCH_1}-dev | libstdc++-dev")
  elseif(status EQUAL 0 AND macros MATCHES "#define _LIBCPP_VERSION ")
    set(cxx_library_package libc++-dev)
  else()
    message(FATAL_ERROR "libstardate-dev depends on the C++ library's development package, "
                        "but ${CMAKE_CXX_COMPILER} names neither libstdc++ nor libc++")
  endif()
  list(APPEND CPACK_COMPONENTS_ALL Development)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libstardate-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SOURCE ${PACKAGE_NAME})
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS ${cxx_library_package})
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS OFF)
  string(CONCAT CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
      "star-date conversions of temvo and kalup as a C++ library\n"
      "The library that temvo and kalup are built from, for C++ programs: a\n"
      "calendar date and hour into a star date, and a star date, a number or\n"
      "temvo's printed form, into a date and time, each value exactly what the\n"
      "programs print. It holds the static library, its headers, the CMake\n"
      "package (find_package(StarDate) gives StarDate::stardate) and\n"
      "stardate.pc for pkg-config.")
endif()
