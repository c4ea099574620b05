# Runs one scripted playthrough through the automation driver with a fresh save directory.
# Variables: ESCAPE (the executable), SCRIPT (the .script file), WORK (a scratch directory).
# A first line "# args: ..." in the script adds command-line options (device profile).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save ${WORK}/shots)
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(extra "")
if(first MATCHES "^# args: (.*)$")
  separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(
  COMMAND ${ESCAPE} --headless --script ${SCRIPT} --save-dir ${WORK}/save --screenshot-dir ${WORK}/shots ${extra}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/output.txt "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "playthrough failed (exit ${rc}):\n${err}\n--- last output ---\n${out}")
endif()
