// Programmer errors: stop at once in debug and sanitizer builds, with a message naming the fix.
//
//   ESCAPE_CHECK(engine, "no engine: build an engine::Engine before loading a scene");
//
// Release builds go on; the caller then takes its safe path (logs, returns, or throws).
#pragma once

#include <cstdio>
#include <cstdlib>

#if !defined(NDEBUG) || defined(ESCAPE_CHECKS)
#define ESCAPE_CHECK(condition, message)                                                      \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", __FILE__, __LINE__, #condition, \
                   message);                                                                  \
      std::abort();                                                                           \
    }                                                                                         \
  } while (false)
#else
#define ESCAPE_CHECK(condition, message) \
  do {                                   \
    (void)sizeof(!(condition));          \
  } while (false)
#endif
