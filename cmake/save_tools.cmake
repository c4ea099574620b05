# The save store's process-death check: a harness that kills a saving process at random moments.
add_executable(save_kill_harness tools/save_kill_harness.cpp)
target_link_libraries(save_kill_harness PRIVATE engine_io)
target_include_directories(save_kill_harness PRIVATE ${CMAKE_SOURCE_DIR})

# Short runs for every test pass. The in-place run proves that the check catches a careless
# writer; how many of its kills land inside a write follows the machine's load and the
# sanitizers (28 % under AddressSanitizer on a loaded machine, over 90 % in a quiet dev build),
# so the bar only asks that a good share of them break the file.
set(SAVE_KILL_IN_PLACE_BAR 0.1)
add_test(NAME save_kill.durable COMMAND save_kill_harness --kills 300 --writer durable --seed 11)
add_test(NAME save_kill.in_place_is_caught
  COMMAND save_kill_harness --kills 200 --writer in-place --expect-failures ${SAVE_KILL_IN_PLACE_BAR} --seed 12)
set_tests_properties(save_kill.durable save_kill.in_place_is_caught PROPERTIES TIMEOUT 300)

# The full run (about two minutes): `cmake --build <dir> --target save_kill_full`.
add_custom_target(save_kill_full
  COMMAND save_kill_harness --kills 10000 --writer durable --seed 21
  COMMAND save_kill_harness --kills 1000 --writer in-place --expect-failures 0.5 --seed 22
  DEPENDS save_kill_harness
  USES_TERMINAL)
