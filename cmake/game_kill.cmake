# The game's process-death check: the real game, played through a pipe, killed at every rename
# and fsync of its saves (strace's syscall injection) and at random moments; each restart must
# show the progress after a whole command. tools/game_kill_harness.cpp describes it.
add_executable(game_kill_harness tools/game_kill_harness.cpp)
find_package(Threads REQUIRED)
target_link_libraries(game_kill_harness PRIVATE nlohmann_json::nlohmann_json Threads::Threads)

find_program(ESCAPE_STRACE strace)
set(GAME_KILL_SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/tarnwell_full.script)
# Up to the plates of step 27: taps that pick up, use, combine and put items on plates.
set(GAME_KILL_CI_LINES 530)
if(ESCAPE_STRACE)
  add_test(NAME game_kill.per_save_writes_are_caught
    COMMAND game_kill_harness --escape $<TARGET_FILE:escape> --script ${GAME_KILL_SCRIPT}
      --until-line 110 --syscall-kills 20 --expect-mixes --strace ${ESCAPE_STRACE}
      --work ${CMAKE_BINARY_DIR}/game-kill/per-save)
  set_tests_properties(game_kill.per_save_writes_are_caught PROPERTIES TIMEOUT 600)
else()
  message(STATUS "strace not found: the game kill tests are left out (scripts/setup.sh installs it)")
endif()
