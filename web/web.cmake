# The browser build (preset `web`, `make web`): the page, its script, the WebAssembly module and
# the packed content, all in build-web/.
set(ESCAPE_WEB_OUT "${CMAKE_SOURCE_DIR}/build-web" CACHE PATH "Where the page goes")
set(ESCAPE_FONT_DIR "/usr/share/fonts/opentype/noto" CACHE PATH "Noto CJK collections")

# The fonts cut down to the characters the content can show.
file(GLOB_RECURSE ESCAPE_TEXT_FILES CONFIGURE_DEPENDS
  "${ESCAPE_CONTENT_DIR}/*.json" "${ESCAPE_CONTENT_DIR}/*.txt")
set(web_fonts "${CMAKE_BINARY_DIR}/font/escape-Regular.otf" "${CMAKE_BINARY_DIR}/font/escape-Bold.otf")
add_custom_command(OUTPUT ${web_fonts}
  COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/web/fonts.py" "${ESCAPE_CONTENT_DIR}"
    "${CMAKE_BINARY_DIR}/font" "${ESCAPE_FONT_DIR}/NotoSansCJK-Regular.ttc"
    "${ESCAPE_FONT_DIR}/NotoSansCJK-Bold.ttc"
  DEPENDS "${CMAKE_SOURCE_DIR}/web/fonts.py" ${ESCAPE_TEXT_FILES}
  COMMENT "Cutting the fonts down to the content's characters")
add_custom_target(web_fonts DEPENDS ${web_fonts})

# The sounds, synthesised from their recipes by the game's own tool, compiled for node.
add_executable(synth_sounds tools/synth_sounds.cpp)
target_link_libraries(synth_sounds PRIVATE engine)
# Synchronous start-up: node 20 has a fetch that cannot read the module from a file path.
target_link_options(synth_sounds PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
  -sWASM_ASYNC_COMPILATION=0)
file(GLOB ESCAPE_SOUND_RECIPES CONFIGURE_DEPENDS "${ESCAPE_CONTENT_DIR}/sounds/*.json")
set(web_sound_dir "${CMAKE_BINARY_DIR}/sounds")
set(web_sounds)
foreach(recipe ${ESCAPE_SOUND_RECIPES})
  get_filename_component(group ${recipe} NAME_WE)
  add_custom_command(OUTPUT "${web_sound_dir}/${group}.wav"
    COMMAND node "$<TARGET_FILE:synth_sounds>" --out "${web_sound_dir}" "${recipe}"
    DEPENDS synth_sounds "${recipe}" VERBATIM)
  list(APPEND web_sounds "${web_sound_dir}/${group}.wav")
endforeach()
add_custom_target(web_sounds DEPENDS ${web_sounds})

# The page and what it loads beside the module.
set(web_page_files index.html serve.mjs)
set(web_page_outputs)
foreach(f ${web_page_files})
  add_custom_command(OUTPUT "${ESCAPE_WEB_OUT}/${f}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/${f}" "${ESCAPE_WEB_OUT}/${f}"
    DEPENDS "${CMAKE_SOURCE_DIR}/web/${f}")
  list(APPEND web_page_outputs "${ESCAPE_WEB_OUT}/${f}")
endforeach()
add_custom_target(web_page ALL DEPENDS ${web_page_outputs})

file(GLOB_RECURSE ESCAPE_CONTENT_FILES CONFIGURE_DEPENDS "${ESCAPE_CONTENT_DIR}/*")
add_executable(escape web/escape_web.cpp)
add_dependencies(escape web_fonts web_sounds web_page)
target_link_libraries(escape PRIVATE app)
set_target_properties(escape PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${ESCAPE_WEB_OUT}" SUFFIX ".js"
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js;${CMAKE_SOURCE_DIR}/web/library_functions.txt;${ESCAPE_CONTENT_FILES};${web_fonts};${web_sounds}")
# The content as it is (without the scripts that draw the art), the fonts and sounds, packed beside the
# module; saves on IndexedDB (web/pre.js mounts and loads them before main runs).
target_link_options(escape PRIVATE
  "SHELL:--preload-file ${ESCAPE_CONTENT_DIR}@/content"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/font@/font"
  "SHELL:--preload-file ${web_sound_dir}@/sounds"
  "SHELL:--exclude-file *.py" "SHELL:--exclude-file *.md"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=['_main','_escape_command']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap']"
  # Emscripten functions SDL's audio calls from its JavaScript (the second resumes the sound on
  # the first tap or key, as browsers allow sound only after one); a file, as their names hold $.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_functions.txt")
