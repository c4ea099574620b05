// The SDL2 front end as the app uses it: the window, offscreen screenshots, tap mapping.
#pragma once

#include "engine/backends/sdl/letterbox.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/backends/sdl/window.h"
