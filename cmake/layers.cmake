# The layer rule on the #include lines: the shipped tree passes, a tree that breaks it fails with
# every offending line named.
add_test(NAME layers.includes_go_down
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/tests/layers/check_layers.cmake)
add_test(NAME layers.refuses_includes_that_go_up
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/tests/fixtures/layers
    -P ${CMAKE_SOURCE_DIR}/tests/layers/check_layers.cmake)
set_tests_properties(layers.refuses_includes_that_go_up PROPERTIES PASS_REGULAR_EXPRESSION
  "3 include\\(s\\) break the layers:.*engine/core/reaches_up.h: includes engine/ui/button.h: engine/core may include nothing outside itself.*game/items/names_a_stage.cpp: includes game/stages/tarnwell/tarnwell_hint_table.h: only game/stages/ may name a stage.*game/progress/reaches_up.cpp: includes game/shell/game_manager.h: game/progress may include")
