# The memory check of a long headless run (bench/headless_memory): a million commands must peak
# within a few MB of ten thousand. Not under the sanitizers, whose allocators keep freed memory.
add_executable(headless_memory bench/headless_memory/headless_memory.cpp)
target_include_directories(headless_memory PRIVATE ${CMAKE_SOURCE_DIR})
if(NOT ESCAPE_SANITIZE)
  add_test(NAME memory.headless_run_stays_flat
    COMMAND headless_memory --escape $<TARGET_FILE:escape> --work ${CMAKE_BINARY_DIR}/headless-memory)
  set_tests_properties(memory.headless_run_stays_flat PROPERTIES TIMEOUT 300)
endif()
