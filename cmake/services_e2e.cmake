# The consent playthrough across a restart: the first start answers, the second is not asked.
add_test(NAME e2e.services_consent_restart
  COMMAND ${CMAKE_COMMAND} -DESCAPE=$<TARGET_FILE:escape>
    "-DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/e2e/services_consent.script$<SEMICOLON>${CMAKE_SOURCE_DIR}/tests/e2e/services/second_start.script"
    -DWORK=${CMAKE_BINARY_DIR}/e2e/services_consent_restart
    -P ${CMAKE_SOURCE_DIR}/tests/e2e/shell_run_in_one_save_dir.cmake)

# The consent answer changed from the title's options, across a restart: refused, accepted,
# remembered, withdrawn.
add_test(NAME e2e.services_consent_reopen_restart
  COMMAND ${CMAKE_COMMAND} -DESCAPE=$<TARGET_FILE:escape>
    "-DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/e2e/services_consent_reopen.script$<SEMICOLON>${CMAKE_SOURCE_DIR}/tests/e2e/services/reopen_second_start.script"
    -DWORK=${CMAKE_BINARY_DIR}/e2e/services_consent_reopen_restart
    -P ${CMAKE_SOURCE_DIR}/tests/e2e/shell_run_in_one_save_dir.cmake)
