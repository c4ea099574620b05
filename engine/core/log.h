// The engine's debug and error log: safe to write from any thread, readable by tests.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// In rising order of weight.
enum class LogLevel { Debug, Warning, Error };

// "debug", "warning", "error".
const char* LevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

// One log per process. Lines are kept in memory (bounded) so tests and the automation driver can
// read what was written; they are also echoed to standard error when echo is on.
class Log {
 public:
  static void Debug(std::string text);
  static void Warning(std::string text);
  static void Error(std::string text);

  // Everything kept so far, oldest first.
  static std::vector<LogLine> Lines();
  // Lines written since the last call to TakeNew with the same cursor; advances the cursor.
  static std::vector<LogLine> TakeNew(size_t& cursor);
  // True when some kept line contains `fragment`.
  static bool Contains(const std::string& fragment);
  static size_t Count(const std::string& fragment);
  static void Clear();
  // Echoes every line ("[level] text") to standard error, or none.
  static void SetEcho(bool echo);
  // Echoes the lines of `level` and above only (a headless run: warnings and errors).
  static void SetEchoFrom(LogLevel level);

 private:
  static void Write(LogLevel level, std::string text);
};

}  // namespace engine
