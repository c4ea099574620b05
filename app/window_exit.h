// Ending the process once its window closed.
#pragma once

#include <functional>
#include <memory>

namespace escape {

class GameSession;

// Whether the process may end without handing back its window, renderer, textures and heap
// one by one (under a CPU rasteriser that teardown costs about as much as a first frame; the
// system takes all of it back at exit anyway). Not under the sanitizers: their checks at exit,
// the leak check above all, must see the full teardown.
bool MayLeaveWithoutTeardown();

// What has to happen before the process may end: the session goes (its store writes what is
// still staged, its services' workers finish their jobs, its files close) and every output
// stream is flushed. Then `exit` ends the process with `status` (std::_Exit in the game; a test
// passes one that returns).
void EndSessionThenExit(std::unique_ptr<GameSession>& session, int status,
                        const std::function<void(int)>& exit);

}  // namespace escape
