# The layer rule, checked on the #include lines of engine/ and game/: a folder includes only its
# own headers and those of the folders listed for it below (the layers beneath it). The build
# enforces the engine's part too (each engine layer sees only the headers of the layers it
# links); this check also covers the game's folders and names the rule that a line breaks.
# docs/architecture.md draws the same tables.
#
#   cmake -DROOT=<source tree> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# Engine: the core at the bottom, the back ends on top.
set(below_engine/core "")
set(below_engine/data engine/core)
set(below_engine/io engine/core)
set(below_engine/audio engine/core)
set(below_engine/ui engine/core engine/data)
set(below_engine/tween engine/core engine/data engine/ui)
set(below_engine/services engine/core engine/data engine/ui)
set(below_engine/automation engine/core engine/data engine/ui)
set(below_engine/backends engine/core engine/data engine/io engine/audio engine/ui engine/tween
  engine/services engine/automation)

# Game: progress and sound at the bottom, the stages on top. Every game folder may use the whole
# engine but its back ends.
set(ENGINE_API engine/core engine/data engine/io engine/audio engine/ui engine/tween
  engine/services engine/automation)
set(below_game/progress ${ENGINE_API})
set(below_game/sound ${ENGINE_API})
set(below_game/localization ${below_game/progress} game/progress)
set(below_game/items ${below_game/localization} game/sound)
set(below_game/rooms ${below_game/items} game/localization game/items)
set(below_game/puzzles ${below_game/rooms} game/rooms)
set(below_game/services ${below_game/puzzles} game/puzzles)
set(below_game/shell ${below_game/services} game/services)
set(below_game/hints ${below_game/shell} game/shell)
set(below_game/menus ${below_game/hints} game/hints)
set(below_game/automation ${below_game/menus} game/menus)
set(below_game/stages ${below_game/automation} game/automation)

# Includes that go up and stay, as "file -> header", each with its reason in
# docs/architecture.md. None today.
set(KEPT "")

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layers.cmake")
endif()

function(folder_of path out)
  if(path MATCHES "^(engine/backends)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^(game/stages)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^((engine|game)/[^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(violations "")
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp"
  "${ROOT}/game/*.h" "${ROOT}/game/*.cpp")
list(SORT files)
foreach(file ${files})
  folder_of("${file}" from)
  if(from STREQUAL "")
    continue()  # files at the top of game/ (the registration of everything) may use all of it
  endif()
  if(NOT DEFINED below_${from})
    list(APPEND violations "${file}: folder ${from} has no place in the layer table")
    continue()
  endif()
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line ${lines})
    if(NOT line MATCHES "#[ \t]*include[ \t]+\"([^\"]+)\"")
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    if(header MATCHES "^game/stages/[^/]+/" AND NOT from STREQUAL "game/stages")
      list(APPEND violations
        "${file}: includes ${header}: only game/stages/ may name a stage")
      continue()
    endif()
    folder_of("${header}" to)
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    if(to IN_LIST below_${from})
      continue()
    endif()
    if("${file} -> ${header}" IN_LIST KEPT)
      continue()
    endif()
    string(REPLACE ";" ", " allowed "${below_${from}}")
    if(allowed STREQUAL "")
      set(allowed "nothing outside itself")
    endif()
    list(APPEND violations "${file}: includes ${header}: ${from} may include ${allowed}")
  endforeach()
endforeach()

if(violations)
  list(LENGTH violations count)
  string(REPLACE ";" "\n  " text "${violations}")
  message(FATAL_ERROR "${count} include(s) break the layers:\n  ${text}")
endif()
list(LENGTH files checked)
message(STATUS "layers: ${checked} files, every include goes down")
