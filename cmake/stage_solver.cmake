# Every shipped stage must be clearable from every state a player can reach: the solver explores
# it and its shortest way to the clear is replayed by the automation driver.
foreach(stage Tarnwell Ombrey)
  add_test(NAME solver.${stage}
    COMMAND ${CMAKE_COMMAND} -DESCAPE=$<TARGET_FILE:escape> -DSTAGE=${stage}
      -DWORK=${CMAKE_BINARY_DIR}/solver/${stage} -P ${CMAKE_SOURCE_DIR}/tests/solver/solve_and_replay.cmake)
  set_tests_properties(solver.${stage} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
