# Every shipped stage must be clearable from every state a player can reach: the solver explores
# it and its shortest way to the clear is replayed by the automation driver.
foreach(stage Tarnwell Ombrey)
  add_test(NAME solver.${stage}
    COMMAND ${CMAKE_COMMAND} -DESCAPE=$<TARGET_FILE:escape> -DSTAGE=${stage}
      -DWORK=${CMAKE_BINARY_DIR}/solver/${stage} -P ${CMAKE_SOURCE_DIR}/tests/solver/solve_and_replay.cmake)
  set_tests_properties(solver.${stage} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
# Ombrey is small enough to search in every order of its pick-ups too (seconds): the check that
# taking them at once loses nothing on real content.
add_test(NAME solver.Ombrey.every_order
  COMMAND ${CMAKE_COMMAND} -DESCAPE=$<TARGET_FILE:escape> -DSTAGE=Ombrey -DEXTRA=--solve-every-order
    -DWORK=${CMAKE_BINARY_DIR}/solver/Ombrey_every_order -P ${CMAKE_SOURCE_DIR}/tests/solver/solve_and_replay.cmake)
set_tests_properties(solver.Ombrey.every_order PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
