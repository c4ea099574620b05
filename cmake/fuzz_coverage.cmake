# Fuzz builds: instrument the libraries too, not only each fuzz target's own file, so libFuzzer
# sees the coverage of the parsers it is fuzzing.
if(ESCAPE_FUZZ)
  foreach(library engine game)
    if(TARGET ${library})
      target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
endif()
