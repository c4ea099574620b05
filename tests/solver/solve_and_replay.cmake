# Solves one stage and replays the way to its clear through the automation driver.
# Variables: ESCAPE (the executable), STAGE (a scene of the build list), WORK (a scratch directory),
# EXTRA (more solver options, optional).
# Fails when the stage cannot be cleared, has a dead end or a state needing a seventh slot, or
# when the written way does not reach the clear dialog in a fresh game.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save)
separate_arguments(extra UNIX_COMMAND "${EXTRA}")
execute_process(COMMAND ${ESCAPE} --solve ${STAGE} --solve-script ${WORK}/clear.script ${extra}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/report.txt "${out}")
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${STAGE} fails the solver (exit ${rc}):\n${err}")
endif()
execute_process(
  COMMAND ${ESCAPE} --headless --script ${WORK}/clear.script --save-dir ${WORK}/save
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the solver's way through ${STAGE} does not replay (exit ${rc}):\n${err}")
endif()
