# The libraries of the browser build, compiled with emcc into ESCAPE_WEB_DEPS by
# scripts/web/build-deps.sh, standing in for the desktop's pkg-config targets.
set(ESCAPE_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "emcc-built libraries")
if(NOT EXISTS "${ESCAPE_WEB_DEPS}/sdl2_mixer.built" OR NOT EXISTS "${ESCAPE_WEB_DEPS}/zlib.built")
  message(FATAL_ERROR "${ESCAPE_WEB_DEPS} has no libraries yet: run scripts/web/build-deps.sh (make web does)")
endif()
# Saves, scene files and the SDK stand-ins rely on exceptions being caught.
add_compile_options(-fexceptions)
# Emscripten 3.1.6's libc++ has its coroutines under std::experimental only: web/compat names
# them in std, and its clang's note that it finds them there is no fault of ours.
add_compile_options("SHELL:-isystem ${CMAKE_SOURCE_DIR}/web/compat" -Wno-deprecated-experimental-coroutine)
# Nor has it std::jthread: web/compat/jthread.h, seen by every file as <thread> would give it.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/jthread.h")
add_link_options(-fexceptions)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${ESCAPE_WEB_DEPS}/include")
add_library(Threads::Threads INTERFACE IMPORTED)

add_library(escape_web_sdl INTERFACE)
target_include_directories(escape_web_sdl INTERFACE "${ESCAPE_WEB_DEPS}/include/SDL2")
target_link_libraries(escape_web_sdl INTERFACE "${ESCAPE_WEB_DEPS}/lib/libSDL2_mixer.a"
  "${ESCAPE_WEB_DEPS}/lib/libSDL2_ttf.a"
  "${ESCAPE_WEB_DEPS}/lib/libSDL2_image.a" "${ESCAPE_WEB_DEPS}/lib/libfreetype.a"
  "${ESCAPE_WEB_DEPS}/lib/libSDL2.a")
add_library(PkgConfig::SDL2 ALIAS escape_web_sdl)
add_library(PkgConfig::ZLIB INTERFACE IMPORTED)
target_link_libraries(PkgConfig::ZLIB INTERFACE "${ESCAPE_WEB_DEPS}/lib/libz.a")
# The desktop opens SDL_image, SDL_ttf and SDL_mixer at run time; the browser build links them.
set(SDL2_OPENED_INCLUDE_DIRS "${ESCAPE_WEB_DEPS}/include/SDL2")
