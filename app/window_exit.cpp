// Ending the process once its window closed.
#include "app/window_exit.h"

#include <cstdio>
#include <iostream>

#include "app/game_session.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ESCAPE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Clang reports its sanitizers through __has_feature; the test sits in an #if of its own because a
// compiler without that macro could not parse the call.
#define ESCAPE_SANITIZED 1
#endif
#endif

namespace escape {

bool MayLeaveWithoutTeardown() {
#ifdef ESCAPE_SANITIZED
  return false;
#else
  return true;
#endif
}

void EndSessionThenExit(std::unique_ptr<GameSession>& session, int status,
                        const std::function<void(int)>& exit) {
  // Goes first, so that output from its teardown is still caught by the flushes.
  session.reset();
  std::cout.flush();
  std::cerr.flush();
  std::clog.flush();
  std::fflush(nullptr);
  exit(status);
}

}  // namespace escape
