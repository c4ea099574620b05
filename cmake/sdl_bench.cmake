# Whole-process measurements of the SDL front end (bench/first_frame/measure.sh runs them).
add_executable(bare_window bench/first_frame/bare_window.cpp)
target_link_libraries(bare_window PRIVATE PkgConfig::SDL2)

add_executable(game_window bench/first_frame/game_window.cpp)
target_link_libraries(game_window PRIVATE app)
target_compile_definitions(game_window PRIVATE ESCAPE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# The painting benchmarks draw the SDL test fixture scene (bench/render_bench.cpp) and the
# stages' own views along their playthroughs (bench/real_view_bench.cpp).
if(TARGET escape_bench)
  target_compile_definitions(escape_bench PRIVATE
    ESCAPE_SDL_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures/sdl"
    ESCAPE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ESCAPE_CONTENT_DIR="${ESCAPE_CONTENT_DIR}")
endif()
