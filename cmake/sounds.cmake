# Sounds: the synthesiser tool turns content/sounds/<group>.json into build/sounds/<group>.wav.
add_executable(synth_sounds tools/synth_sounds.cpp)
target_link_libraries(synth_sounds PRIVATE engine)

set(ESCAPE_SOUND_DIR "${CMAKE_BINARY_DIR}/sounds")
file(GLOB SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/sounds/*.json)
set(SOUND_FILES)
foreach(recipe ${SOUND_RECIPES})
  get_filename_component(group ${recipe} NAME_WE)
  set(wav "${ESCAPE_SOUND_DIR}/${group}.wav")
  # One command per recipe: editing one sound rebuilds only that sound.
  add_custom_command(OUTPUT ${wav}
    COMMAND synth_sounds --out ${ESCAPE_SOUND_DIR} ${recipe}
    DEPENDS synth_sounds ${recipe}
    COMMENT "Synthesising sound ${group}"
    VERBATIM)
  list(APPEND SOUND_FILES ${wav})
endforeach()
add_custom_target(sounds ALL DEPENDS ${SOUND_FILES})

# The mixer plays every .wav it finds, so a sound whose recipe was removed must go too. Removing
# a recipe changes the glob above, which reruns this file.
file(GLOB STALE_SOUND_FILES ${ESCAPE_SOUND_DIR}/*.wav)
if(SOUND_FILES)
  list(REMOVE_ITEM STALE_SOUND_FILES ${SOUND_FILES})
endif()
if(STALE_SOUND_FILES)
  file(REMOVE ${STALE_SOUND_FILES})
endif()

add_dependencies(escape sounds)
target_compile_definitions(app PRIVATE ESCAPE_SOUND_DIR="${ESCAPE_SOUND_DIR}")
