// EscapeGameUtils' consent dialog; the class itself lives with the room helpers.
#pragma once

#include "game/rooms/escape_game_utils.h"
