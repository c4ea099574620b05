// Reads automation script lines into commands and arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptCommand {
  std::string name;
  std::vector<std::string> args;
  std::string rest;  // the text after the command name, trimmed (for `expect` values)
};

// Splits one line: '#' starts a comment (outside double quotes), words are separated by blanks,
// a double-quoted word may hold blanks and \" escapes. nullopt for a blank or comment-only line.
// A line with an unclosed quote gives a command named "" whose rest holds the error.
std::optional<ScriptCommand> ParseScriptLine(std::string_view line);

}  // namespace engine
