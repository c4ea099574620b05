# Fuzz builds: instrument the libraries too, not only each fuzz target's own file, so libFuzzer
# sees the coverage of the parsers it is fuzzing. Of the game, only the text-table reader is a
# parser; the rest is left alone, as clang 14 fails on some coroutine code compiled with both
# coverage instrumentation and ASan ("Cannot represent a difference across sections").
if(ESCAPE_FUZZ)
  foreach(layer engine_core engine_data engine_io engine_audio engine_ui engine_tween
      engine_services engine_automation)
    target_compile_options(${layer} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
  target_compile_options(game_localization PRIVATE -fsanitize=fuzzer-no-link)
endif()
