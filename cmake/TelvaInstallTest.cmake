# cmake -P script run by ctest: installs the build tree into a scratch prefix, checks what the prefix holds,
# builds examples/read-and-transfer against the prefix alone and runs it on one NX and one Creo sample.
# Variables: BINARY_DIR, SOURCE_DIR, WORK_DIR, SAMPLES_DIR, SANITIZE.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix})

foreach(expected lib/libTelvaCore.so.1 lib/libTelvaNX.so.1 lib/libTelvaCreo.so.1 include/telva/NX_Reader.hxx
                 include/telva/Creo_Reader.hxx include/telva/ModelData_Model.hxx lib/cmake/Telva/TelvaConfig.cmake
                 bin/telva-inspect share/java/telva-core.jar share/java/telva-nx.jar share/java/telva-creo.jar)
  if(NOT EXISTS ${prefix}/${expected})
    message(FATAL_ERROR "the installed tree lacks ${expected}")
  endif()
endforeach()
# Internal headers, tests and fuzz targets stay in the build tree.
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
foreach(file ${installed})
  if(file MATCHES "Test|test|fuzz|_objects|NXRM_|Creo[A-Z][A-Za-z]*_|NXBase_|NXSchema_")
    message(FATAL_ERROR "the installed tree holds ${file}")
  endif()
endforeach()

set(flags "")
if(SANITIZE)
  set(flags -DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined)
endif()
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/read-and-transfer -B ${WORK_DIR}/example -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release ${flags})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/example)

if(NOT EXISTS ${SAMPLES_DIR})
  message("the sample files are absent: the example is built but not run")
  return()
endif()
foreach(sample nx/robotic-arm-nx10/Robotic_Arm_Assembly.prt creo/vahana-skid-creo3/skid_assem.asm)
  run(${WORK_DIR}/example/read-and-transfer ${SAMPLES_DIR}/${sample})
  if(NOT run_output MATCHES "part \"")
    message(FATAL_ERROR "no part in the document of ${sample}:\n${run_output}")
  endif()
  message("${sample}:\n${run_output}")
endforeach()
