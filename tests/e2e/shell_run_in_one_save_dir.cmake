# Runs several scripted playthroughs one after another in one save directory, as restarts of
# the program would: each script is a fresh process reading what the earlier ones saved.
# Variables: ESCAPE (the executable), SCRIPTS (a ;-list of .script files), WORK (scratch dir).
# A first line "# args: ..." in a script adds command-line options for that run.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save ${WORK}/shots)
set(run 0)
foreach(script ${SCRIPTS})
  math(EXPR run "${run} + 1")
  file(STRINGS ${script} first LIMIT_COUNT 1)
  set(extra "")
  if(first MATCHES "^# args: (.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
  endif()
  execute_process(
    COMMAND ${ESCAPE} --headless --script ${script} --save-dir ${WORK}/save
            --screenshot-dir ${WORK}/shots ${extra}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(WRITE ${WORK}/output-${run}.txt "${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} (${script}) failed (exit ${rc}):\n${err}\n--- last output ---\n${out}")
  endif()
endforeach()
