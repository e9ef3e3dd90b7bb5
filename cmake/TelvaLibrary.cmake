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
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_include_directories(${name} PUBLIC ${folder}/inc)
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)
endfunction()
