# Content tools that are not part of the game: the room-graph export.
add_executable(room_graph tools/room_graph.cpp)
target_link_libraries(room_graph PRIVATE nlohmann_json::nlohmann_json)
add_test(NAME tools.room_graph COMMAND room_graph ${CMAKE_SOURCE_DIR}/content/scenes/Tarnwell.json)
set_tests_properties(tools.room_graph PROPERTIES PASS_REGULAR_EXPRESSION "digraph rooms")

# Sprites side by side in one PNG, painted by the game's renderer: for looking at art.
add_executable(sprite_sheet tools/sprite_sheet.cpp)
target_link_libraries(sprite_sheet PRIVATE engine_sdl PkgConfig::SDL2)
target_compile_definitions(sprite_sheet PRIVATE ESCAPE_CONTENT_DIR="${ESCAPE_CONTENT_DIR}")
