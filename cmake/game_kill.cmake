# The game's process-death check: the real game, played through a pipe, killed at every rename
# and fsync of its saves (strace's syscall injection) and at random moments; each restart must
# show the progress after a whole command. tools/game_kill_harness.cpp describes it.
add_executable(game_kill_harness tools/game_kill_harness.cpp)
find_package(Threads REQUIRED)
target_link_libraries(game_kill_harness PRIVATE nlohmann_json::nlohmann_json Threads::Threads)
target_include_directories(game_kill_harness PRIVATE ${CMAKE_SOURCE_DIR})

find_program(ESCAPE_STRACE strace)
set(GAME_KILL_SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/tarnwell_full.script)
set(GAME_KILL ${CMAKE_BINARY_DIR}/game_kill_harness --escape $<TARGET_FILE:escape>
  --script ${GAME_KILL_SCRIPT} --strace ${ESCAPE_STRACE})
if(ESCAPE_STRACE)
  # In every test run: up to the plates of step 27 (taps that pick up, use, combine and put
  # items on plates), a kill at each of its renames and fsyncs and at random moments: about a
  # minute and a half. The sanitizer build's game is slower: a sample of the calls there.
  if(ESCAPE_SANITIZE)
    set(GAME_KILL_CI --syscall-kills 30 --random-kills 30)
  else()
    set(GAME_KILL_CI --syscall-kills all --random-kills 60)
  endif()
  add_test(NAME game_kill.tap_is_saved_whole
    COMMAND ${GAME_KILL} --until-line 530 ${GAME_KILL_CI} --seed 7
      --work ${CMAKE_BINARY_DIR}/game-kill/whole)
  # The same check against every save written at once (as before saves were batched) must find
  # taps saved in pieces: proof that it can fail.
  add_test(NAME game_kill.save_each_change_is_caught
    COMMAND ${GAME_KILL} --until-line 110 --syscall-kills 20 --expect-mixes
      --work ${CMAKE_BINARY_DIR}/game-kill/each -- --save-commit each)
  set_tests_properties(game_kill.tap_is_saved_whole game_kill.save_each_change_is_caught
    PROPERTIES TIMEOUT 900)

  # The long run (`make kill`, about ten minutes): the whole playthrough, the escape included,
  # a kill at every one of its renames and fsyncs, and a thousand at random moments.
  add_custom_target(game_kill_full
    COMMAND ${GAME_KILL} --syscall-kills all --random-kills 1000 --seed 31
      --work ${CMAKE_BINARY_DIR}/game-kill/full
    COMMAND ${GAME_KILL} --syscall-kills all --expect-mixes
      --work ${CMAKE_BINARY_DIR}/game-kill/full-each -- --save-commit each
    DEPENDS game_kill_harness escape
    USES_TERMINAL)
else()
  message(STATUS "strace not found: the game kill tests are left out (scripts/setup.sh installs it)")
endif()
