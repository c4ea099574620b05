// The engine's debug and error log: safe to write from any thread, readable by tests.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// One log per process. Lines are kept in memory (bounded) so tests and the automation driver can
// read what was written; they are also echoed to standard error when echo is on.
class Log {
 public:
  static void Debug(std::string text);
  static void Error(std::string text);

  // Everything kept so far, oldest first.
  static std::vector<LogLine> Lines();
  // Lines written since the last call to TakeNew with the same cursor; advances the cursor.
  static std::vector<LogLine> TakeNew(size_t& cursor);
  // True when some kept line contains `fragment`.
  static bool Contains(const std::string& fragment);
  static size_t Count(const std::string& fragment);
  static void Clear();
  static void SetEcho(bool echo);

 private:
  static void Write(LogLevel level, std::string text);
};

}  // namespace engine
