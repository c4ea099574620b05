# Every shipped stage must be clearable from every state a player can reach: the solver explores
# it and its way to the clear is replayed by the automation driver. Seconds each in the dev build.
# Under the sanitizers the search runs some 35 times slower (Tarnwell: 150 s), so there only the
# small stage runs, as a memory check of the solver on real content; the dev build judges them all.
function(escape_solver_test name stage extra)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DESCAPE=$<TARGET_FILE:escape> -DSTAGE=${stage} -DEXTRA=${extra}
      -DWORK=${CMAKE_BINARY_DIR}/solver/${name} -P ${CMAKE_SOURCE_DIR}/tests/solver/solve_and_replay.cmake)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()

escape_solver_test(solver.Ombrey Ombrey "")
if(NOT ESCAPE_SANITIZE)
  escape_solver_test(solver.Tarnwell Tarnwell "")
  # Ombrey is small enough to search in every order of its pick-ups too (3 s): the check that
  # taking them at once loses nothing on real content.
  escape_solver_test(solver.Ombrey.every_order Ombrey --solve-every-order)
endif()
