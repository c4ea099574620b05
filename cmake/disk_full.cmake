# The disk-full check: the real game saving to a small tmpfs that fills up (tools/disk_full_check.cpp).
# It needs root for the mount and is reported as skipped, with its reason, without.
add_executable(disk_full_check tools/disk_full_check.cpp)
target_link_libraries(disk_full_check PRIVATE nlohmann_json::nlohmann_json)
target_include_directories(disk_full_check PRIVATE ${CMAKE_SOURCE_DIR})
add_test(NAME saves.disk_full
  COMMAND disk_full_check --escape $<TARGET_FILE:escape> --work ${CMAKE_BINARY_DIR}/disk-full)
set_tests_properties(saves.disk_full PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
