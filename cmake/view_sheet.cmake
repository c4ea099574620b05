# The contact sheet of a stage's views, painted by the game while it plays a playthrough
# (`make view-sheet` writes docs/stages/tarnwell_views.png).
add_executable(view_sheet tools/view_sheet.cpp)
target_link_libraries(view_sheet PRIVATE app PkgConfig::SDL2)
