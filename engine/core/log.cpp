// The engine's debug and error log.
#include "engine/core/log.h"

#include <cstdio>
#include <deque>

namespace engine {
namespace {

// Keeps one log for the whole process, bounded in size and guarded by one mutex. Debug, Warning
// and Error all go through Write, which echoes the line if wanted, stores it and discards the
// oldest line beyond the cap. Readers get copies made under the lock, so they can use them while
// other threads go on writing.
constexpr size_t kMaxKeptLines = 20000;

struct LogState {
  std::mutex mutex;
  std::deque<LogLine> lines;
  size_t dropped = 0;  // lines discarded from the front, so cursors stay meaningful
  bool echo = false;
  LogLevel echoFrom = LogLevel::Debug;
};

// A function-local static is built on first use, so logging also works during the start-up of
// other static objects.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Debug(std::string text) { Write(LogLevel::Debug, std::move(text)); }
void Log::Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
void Log::Error(std::string text) { Write(LogLevel::Error, std::move(text)); }

void Log::Write(LogLevel level, std::string text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The echo comes first because the text is moved into the list below.
  if (s.echo && level >= s.echoFrom)
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
  s.lines.push_back({level, std::move(text)});
  if (s.lines.size() > kMaxKeptLines) {
    s.lines.pop_front();
    ++s.dropped;
  }
}

std::vector<LogLine> Log::Lines() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return {s.lines.begin(), s.lines.end()};
}

std::vector<LogLine> Log::TakeNew(size_t& cursor) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  size_t total = s.dropped + s.lines.size();
  // Cursors count all lines ever written. With 100 dropped and 50 kept, a cursor of 30 is raised
  // to 100, all 50 lines are returned and the cursor becomes 150.
  if (cursor < s.dropped) cursor = s.dropped;
  std::vector<LogLine> out(s.lines.begin() + static_cast<long>(cursor - s.dropped), s.lines.end());
  cursor = total;
  return out;
}

bool Log::Contains(const std::string& fragment) { return Count(fragment) > 0; }

size_t Log::Count(const std::string& fragment) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  size_t n = 0;
  for (const LogLine& line : s.lines) n += line.text.find(fragment) != std::string::npos;
  return n;
}

void Log::Clear() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Cleared lines count as dropped, so existing cursors still point at the right place.
  s.dropped += s.lines.size();
  s.lines.clear();
}

void Log::SetEcho(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
  s.echoFrom = LogLevel::Debug;
}

void Log::SetEchoFrom(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = true;
  s.echoFrom = level;
}

}  // namespace engine
