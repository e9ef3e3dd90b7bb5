# telva_add_library(<name> <folder> LINKS ...)
# Compiles <folder>/src/**.cxx once into <name>_objects (which tests and tools link directly, to reach
# internal classes) and makes the shared library <name> from those objects; only what is marked
# TELVA_EXPORT is visible outside it.
function(telva_add_library name folder)
  cmake_parse_arguments(ARG "" "JAVA" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/src/*.cxx)
  if(ARG_JAVA)
    # The JNI side of the library's Java binding is part of the library itself.
    file(GLOB java_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/java/${ARG_JAVA}/*.cxx)
    list(APPEND sources ${java_sources})
  endif()
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/empty_${name}.cxx)
    file(WRITE ${sources} "")
  endif()
  add_library(${name}_objects OBJECT ${sources})
  file(GLOB src_dirs LIST_DIRECTORIES true ${folder}/src/*)
  target_include_directories(${name}_objects PUBLIC ${folder}/inc ${src_dirs})
  target_link_libraries(${name}_objects PUBLIC ${ARG_LINKS})
  if(ARG_JAVA)
    target_include_directories(${name}_objects SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
  endif()
  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
  # Installed consumers get Open CASCADE through the package's own lookup, not this tree's target.
  set(links "")
  foreach(link ${ARG_LINKS})
    if(link STREQUAL "telva_occt")
      list(APPEND links "$<BUILD_INTERFACE:telva_occt>" "$<INSTALL_INTERFACE:Telva::OpenCascade>")
    else()
      list(APPEND links ${link})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${links})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${folder}/inc> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  telva_install_library(${name} ${folder})
endfunction()

# telva_public_headers(<out-var> <folder>): the headers of <folder>/inc/telva that a consumer needs: those
# that export something, and every telva/ header they include, transitively.
function(telva_public_headers out folder)
  file(GLOB headers ${folder}/inc/telva/*.hxx)
  set(todo "")
  foreach(header ${headers})
    file(STRINGS ${header} marks REGEX "TELVA_EXPORT")
    if(marks)
      list(APPEND todo ${header})
    endif()
  endforeach()
  set(found "")
  # Includes may cross libraries (NX headers include Core ones): search every library's inc folder.
  file(GLOB inc_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/*/inc)
  while(todo)
    list(POP_FRONT todo header)
    if(header IN_LIST found)
      continue()
    endif()
    list(APPEND found ${header})
    file(STRINGS ${header} includes REGEX "^#include <telva/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include <telva/([^>]+)>.*" "\\1" included "${line}")
      foreach(dir ${inc_dirs})
        if(EXISTS ${dir}/telva/${included})
          list(APPEND todo ${dir}/telva/${included})
        endif()
      endforeach()
    endforeach()
  endwhile()
  # Only this library's own headers; the others install with their own library.
  list(FILTER found INCLUDE REGEX "^${folder}/inc/")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# telva_install_library(<name> <folder>): the shared library, its public headers and its part of the package.
function(telva_install_library name folder)
  string(REGEX REPLACE "^Telva" "" component ${name})
  set_target_properties(${name} PROPERTIES EXPORT_NAME ${component})
  install(TARGETS ${name} EXPORT Telva${component}Targets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${component}
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  telva_public_headers(headers ${folder})
  install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/telva COMPONENT ${component})
  install(EXPORT Telva${component}Targets NAMESPACE Telva:: FILE Telva${component}Targets.cmake
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Telva COMPONENT ${component})
  add_library(Telva::${component} ALIAS ${name})
  set_property(GLOBAL APPEND PROPERTY TELVA_COMPONENTS ${component})
endfunction()

# telva_add_tests(<name> <folder> LINKS ...): one GoogleTest binary of <folder>/*.cxx under ctest.
function(telva_add_tests name folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cxx)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${folder} ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE
    TELVA_SAMPLES_DIR="${TELVA_SAMPLES_DIR}"
    TELVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TELVA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Tests that read every real sample file of a set take minutes under the sanitizers, and several times
  # longer on two cores or a loaded machine; the others take seconds.
  set(sample_tests "*Sample*:*GeometryReference*")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_FILTER "${sample_tests}" PROPERTIES TIMEOUT 1800)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_FILTER "-${sample_tests}" PROPERTIES TIMEOUT 300)
endfunction()
