// Reads automation script lines into commands and arguments.
#include "engine/automation/script_reader.h"

namespace engine {
namespace {

// Blanks here are spaces, tabs and both line-end characters, so a line that still carries "\r\n"
// parses like one without it.
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<ScriptCommand> ParseScriptLine(std::string_view line) {
  // Cut the comment, honouring quotes.
  bool quoted = false;
  size_t end = line.size();
  for (size_t i = 0; i < line.size(); ++i) {
    // In quotes a backslash hides the next character, so \" does not end the quote. The word loop
    // below skips the same pairs, which keeps both passes agreeing on where a quote closes.
    if (line[i] == '\\' && quoted && i + 1 < line.size()) {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      // For `say "a#b" # hi` the quoted # is passed over and `end` becomes 10, leaving `say "a#b"`
      // after trimming.
      end = i;
      break;
    }
  }
  std::string_view text = Trim(line.substr(0, end));
  if (text.empty()) return std::nullopt;
  if (quoted) return ScriptCommand{"", {}, "unclosed quote"};

  ScriptCommand cmd;
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '\\' && i + 1 < text.size()) {
        word += text[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '"') {
      quoted = true;
      // Set by the quote itself, so "" counts as an empty word instead of vanishing.
      inWord = true;
    } else if (Blank(c)) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has an unspecified value; clearing it gives the next word a clean
      // start.
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  // The trimmed text is not empty and starts with a non-blank, so at least one word exists here.
  cmd.name = words.front();
  cmd.args.assign(words.begin() + 1, words.end());
  size_t nameEnd = 0;
  while (nameEnd < text.size() && !Blank(text[nameEnd])) ++nameEnd;
  // Cut from the raw text, so quotes and backslashes stay: `expect "a b"` gives the argument `a b`
  // but the rest `"a b"`.
  cmd.rest = std::string(Trim(text.substr(nameEnd)));
  return cmd;
}

}  // namespace engine
