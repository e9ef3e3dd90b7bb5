# Dependencies come from Debian packages (scripts/setup-deps.sh).
find_package(Boost 1.74 REQUIRED COMPONENTS filesystem iostreams system)
find_package(TBB REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
# Debian's JDK 17 (scripts/setup-deps.sh); other JDKs on the machine are not ours to pick.
if(EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
  set(ENV{JAVA_HOME} /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java 17 REQUIRED COMPONENTS Development Runtime)
if(TELVA_TESTS)
  find_package(GTest REQUIRED)
endif()

# Debian's OCCT dev package misses one header; setup puts it here, ahead of the system includes.
set(TELVA_OCCT_EXTRA_INCLUDE "$ENV{HOME}/.cache/telva/occt-extra-include" CACHE PATH
    "Folder holding NCollection_AliasedArray.hxx")
if(NOT EXISTS "${TELVA_OCCT_EXTRA_INCLUDE}/NCollection_AliasedArray.hxx")
  message(FATAL_ERROR "NCollection_AliasedArray.hxx not found in ${TELVA_OCCT_EXTRA_INCLUDE}; run scripts/setup-deps.sh")
endif()
find_path(OCCT_INCLUDE_DIR Standard.hxx PATHS /usr/include/opencascade REQUIRED)

add_library(telva_occt INTERFACE)
target_include_directories(telva_occt SYSTEM BEFORE INTERFACE ${TELVA_OCCT_EXTRA_INCLUDE})
target_include_directories(telva_occt SYSTEM INTERFACE ${OCCT_INCLUDE_DIR})
set(TELVA_OCCT_LIBRARIES TKernel TKMath TKG2d TKG3d TKGeomBase TKBRep TKGeomAlgo TKTopAlgo TKPrim TKBO TKShHealing
    TKMesh)
foreach(lib ${TELVA_OCCT_LIBRARIES})
  find_library(OCCT_${lib}_LIBRARY ${lib} REQUIRED)
  target_link_libraries(telva_occt INTERFACE ${OCCT_${lib}_LIBRARY})
endforeach()

# STEP and STL readers: only tests use them, to measure our B-rep against the authors' exports.
add_library(telva_occt_exchange INTERFACE)
target_link_libraries(telva_occt_exchange INTERFACE telva_occt)
foreach(lib TKXSBase TKSTEPBase TKSTEPAttr TKSTEP209 TKSTEP TKSTL)
  find_library(OCCT_${lib}_LIBRARY ${lib} REQUIRED)
  target_link_libraries(telva_occt_exchange INTERFACE ${OCCT_${lib}_LIBRARY})
endforeach()
