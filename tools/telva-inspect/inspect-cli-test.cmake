# Usage errors and unopenable files of every telva-inspect subcommand, the creo-model counts, doc's world
# line and the log lines of members that are damaged or absent: run as
#   cmake -DTOOL=<telva-inspect> -DWORK=<scratch folder> -DSAMPLES=<sample folder> -P inspect-cli-test.cmake
set(failures "")

function(run_case name expected_exit stderr_regex)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL expected_exit)
    set(failures "${failures}\n${name}: exit ${code}, expected ${expected_exit}" PARENT_SCOPE)
  elseif(NOT err MATCHES "${stderr_regex}")
    set(failures "${failures}\n${name}: standard error does not match '${stderr_regex}':\n${err}" PARENT_SCOPE)
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK})
set(missing "${WORK}/no-such-file.prt")
file(WRITE "${WORK}/locked.prt" "#UGC:2 PART\n")
file(CHMOD "${WORK}/locked.prt" PERMISSIONS OWNER_WRITE)

# Every subcommand whose first argument is a file, as the tool's own help lists them.
execute_process(COMMAND ${TOOL} --help OUTPUT_VARIABLE help)
string(REGEX MATCHALL "\n  [a-z-]+ FILE" file_commands "${help}")
list(LENGTH file_commands count)
if(count LESS 6)
  set(failures "${failures}\nonly ${count} subcommands take a file:\n${help}")
endif()
foreach(entry ${file_commands})
  string(REGEX REPLACE "\n  ([a-z-]+) FILE" "\\1" command "${entry}")
  run_case("${command} missing file" 1 "cannot open '${missing}': No such file or directory" ${command} ${missing})
  run_case("${command} folder" 1 "cannot open '${WORK}': Is a directory" ${command} ${WORK})
  run_case("${command} without arguments" 2 "usage: telva-inspect ${command} FILE.*usage: telva-inspect COMMAND"
           ${command})
endforeach()

# Reading rights are checked unless the tests run with every right.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
  run_case("unreadable file" 1 "cannot open '${WORK}/locked.prt': Permission denied" creo-model ${WORK}/locked.prt)
endif()
run_case("flag before the file" 2 "usage: telva-inspect creo FILE \\[--all\\]" creo --all ${missing})
run_case("unknown flag" 2 "usage: telva-inspect creo FILE" creo ${missing} --every)
run_case("no command" 2 "usage: telva-inspect COMMAND")
run_case("unknown command" 2 "unknown command 'nope'.*usage: telva-inspect COMMAND" nope)

# creo-model on a Creo 7 part: real contours apart from the empty entry that ends each face's list, and
# the face chain walked from the body's first face (the geometry lists name none in such files).
set(part "${SAMPLES}/creo/robotic-arm-creo7/planet_no_3.prt.4")
if(EXISTS "${part}")
  execute_process(COMMAND ${TOOL} creo-model ${part} OUTPUT_VARIABLE model)
  foreach(line "loops: contours=267 empty-ends=346 edge-bounds-its-face=267" "bodies: total=1 with-first-face=1"
          "geomlists: first-face=no first-quilt=no chain-faces=170")
    string(FIND "${model}" "\n${line}\n" at)
    if(at EQUAL -1)
      set(failures "${failures}\ncreo-model ${part}: no line '${line}'")
    endif()
  endforeach()
else()
  message(STATUS "the Creo sample files are absent: creo-model not checked")
endif()

# doc on two Creo 3 assemblies: the second places the first's parts and their mirrored copies, the copies
# by mirroring placements. A placement moves a part's solids and keeps their volume, mirrored or not.
function(world_line file out_var)
  execute_process(COMMAND ${TOOL} doc ${file} OUTPUT_VARIABLE doc ERROR_QUIET)
  string(REGEX MATCH "\nworld: solids=([0-9]+) volume=([-0-9.e+]+) bbox=[^\n]*\n" line "${doc}")
  set(${out_var} "${CMAKE_MATCH_1};${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
set(one "${SAMPLES}/creo/skateboard-creo3/asm0006wheel.asm.5")
set(pair "${SAMPLES}/creo/skateboard-creo3/asm0006wheel2.asm.3")
if(EXISTS "${one}" AND EXISTS "${pair}")
  world_line("${one}" one_world)
  world_line("${pair}" pair_world)
  list(GET one_world 0 one_solids)
  list(GET one_world 1 one_volume)
  list(GET pair_world 0 pair_solids)
  list(GET pair_world 1 pair_volume)
  # Whole cubic millimetres: cmake has no floating point.
  string(REGEX REPLACE "\\..*" "" one_mm3 "${one_volume}")
  string(REGEX REPLACE "\\..*" "" pair_mm3 "${pair_volume}")
  if(NOT one_solids STREQUAL "3" OR NOT pair_solids STREQUAL "6" OR NOT one_mm3 MATCHES "^[0-9]+$"
     OR NOT pair_mm3 MATCHES "^[0-9]+$")
    set(failures "${failures}\ndoc world lines: '${one_world}' and '${pair_world}'")
  else()
    math(EXPR difference "${pair_mm3} - 2 * ${one_mm3}")
    if(difference GREATER 2 OR difference LESS -2)
      set(failures "${failures}\ndoc: the mirrored pair's volume ${pair_volume} is not twice ${one_volume}")
    endif()
  endif()
else()
  message(STATUS "the Creo sample files are absent: doc's world line not checked")
endif()

# doc on an assembly whose member file is cut short: the tree without that member, the member named with
# the reason it was skipped, and the read still counts as done.
set(arm "${SAMPLES}/creo/robotic-arm-creo7")
if(EXISTS "${arm}/arduino_foundation.asm.3")
  set(damaged "${WORK}/damaged-member")
  file(REMOVE_RECURSE "${damaged}")
  file(MAKE_DIRECTORY "${damaged}")
  file(COPY "${arm}/arduino_foundation.asm.3" "${arm}/foundation.prt.20" "${arm}/arduino_mega.prt.12"
       DESTINATION "${damaged}")
  file(SIZE "${damaged}/arduino_mega.prt.12" size)
  math(EXPR half "${size} / 2")
  execute_process(COMMAND truncate -s ${half} "${damaged}/arduino_mega.prt.12" RESULT_VARIABLE cut)
  execute_process(COMMAND ${TOOL} doc "${damaged}/arduino_foundation.asm.3" RESULT_VARIABLE code
                  OUTPUT_VARIABLE doc ERROR_VARIABLE err)
  if(NOT cut EQUAL 0 OR NOT code EQUAL 0)
    set(failures "${failures}\ndoc with a damaged member: exit ${code} (truncate ${cut})\n${doc}${err}")
  endif()
  foreach(pattern "\npart \"foundation\" brep=yes [^\n]* valid=yes\n"
          "\nlog: level=4 [^\n]*arduino_mega\\.prt\\.12[^\n]* due to: Directory block offset beyond the file"
          "\nsummary: assemblies=1 instances=2 parts=1 brep-parts=1 ")
    if(NOT doc MATCHES "${pattern}")
      set(failures "${failures}\ndoc with a damaged member: no match for '${pattern}' in\n${doc}")
    endif()
  endforeach()
else()
  message(STATUS "the Creo sample files are absent: doc with a damaged member not checked")
endif()

# A sample assembly copied without one member file: the member is named once, by the file looked for, the
# other members are read and the read counts as done. The NX assembly names its absent member in two records.
# Run in the scratch folder with the file's bare name, as a user opens it.
function(missing_member label source assembly absent present_parts)
  set(folder "${WORK}/missing-${label}")
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  file(COPY "${source}/${assembly}" ${ARGN} DESTINATION "${folder}")
  execute_process(COMMAND ${TOOL} doc "${assembly}" WORKING_DIRECTORY "${folder}" RESULT_VARIABLE code
                  OUTPUT_VARIABLE doc ERROR_QUIET)
  string(REGEX MATCHALL "\nlog: level=3 [^\n]*${absent}" named "${doc}")
  list(LENGTH named named_count)
  string(REGEX MATCHALL "\npart \"[^\n]*" parts "${doc}")
  list(LENGTH parts part_count)
  if(NOT code EQUAL 0 OR NOT named_count EQUAL 1 OR NOT part_count EQUAL present_parts)
    set(failures
        "${failures}\ndoc without ${absent}: exit ${code}, ${named_count} warnings name it, ${part_count} parts\n${doc}"
        PARENT_SCOPE)
  endif()
endfunction()
if(EXISTS "${arm}/arduino_foundation.asm.3")
  missing_member(creo "${arm}" arduino_foundation.asm.3 "arduino_mega\\.prt" 1 "${arm}/foundation.prt.20")
else()
  message(STATUS "the Creo sample files are absent: doc with a missing member not checked")
endif()
set(nx_arm "${SAMPLES}/nx/robotic-arm-nx10")
if(EXISTS "${nx_arm}/Robotic_Arm_Assembly.prt")
  missing_member(nx "${nx_arm}" Robotic_Arm_Assembly.prt "model2\\.prt" 3
                 "${nx_arm}/model1.prt" "${nx_arm}/model3.prt" "${nx_arm}/model4.prt")
  # Two damaged members, one cut to half and one of random bytes: each is named by its file, and the rest of
  # the tree is read. nx prints errors before warnings: the members' errors are read after the main file's
  # warnings.
  set(folder "${WORK}/damaged-nx-member")
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  file(COPY "${nx_arm}/Robotic_Arm_Assembly.prt" "${nx_arm}/model1.prt" "${nx_arm}/model2.prt"
       "${nx_arm}/model4.prt" DESTINATION "${folder}")
  file(SIZE "${folder}/model2.prt" size)
  math(EXPR half "${size} / 2")
  execute_process(COMMAND truncate -s ${half} "${folder}/model2.prt")
  execute_process(COMMAND head -c 65536 /dev/urandom OUTPUT_FILE "${folder}/model3.prt")
  execute_process(COMMAND ${TOOL} doc Robotic_Arm_Assembly.prt WORKING_DIRECTORY "${folder}" RESULT_VARIABLE code
                  OUTPUT_VARIABLE doc ERROR_QUIET)
  foreach(pattern "\npart \"model1\" " "\nlog: level=4 [^\n]*model2\\.prt due to: [^\n]+\n"
          "\nlog: level=4 [^\n]*model3\\.prt due to: [^\n]+\n")
    if(NOT code EQUAL 0 OR NOT doc MATCHES "${pattern}")
      set(failures "${failures}\ndoc with two damaged members: exit ${code}, no match for '${pattern}' in\n${doc}")
    endif()
  endforeach()
  execute_process(COMMAND ${TOOL} nx "${folder}/Robotic_Arm_Assembly.prt" OUTPUT_VARIABLE nx ERROR_QUIET)
  if(NOT nx MATCHES "\nlog: level=4 [^\n]*\n" OR NOT nx MATCHES "\nlog: level=3 "
     OR nx MATCHES "\nlog: level=3 .*\nlog: level=4 ")
    set(failures "${failures}\nnx with a damaged member: no error, no warning, or a warning before an error\n${nx}")
  endif()
else()
  message(STATUS "the NX sample files are absent: doc with a missing member not checked")
endif()

file(CHMOD "${WORK}/locked.prt" PERMISSIONS OWNER_READ OWNER_WRITE)
if(failures)
  message(FATAL_ERROR "telva-inspect errors:${failures}")
endif()
