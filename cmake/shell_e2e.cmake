# The shell's restart playthrough: a first run, then the program started again on its saves.
add_test(NAME e2e.shell_restart
  COMMAND ${CMAKE_COMMAND} -DESCAPE=$<TARGET_FILE:escape>
    "-DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/e2e/shell_basics.script$<SEMICOLON>${CMAKE_SOURCE_DIR}/tests/e2e/shell/after_restart.script"
    -DWORK=${CMAKE_BINARY_DIR}/e2e/shell_restart
    -P ${CMAKE_SOURCE_DIR}/tests/e2e/shell_run_in_one_save_dir.cmake)
