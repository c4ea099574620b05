// Bad command lines end the run with status 2 and say why, before anything starts.
#include <fstream>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/app.h"
#include "tests/unit/test_support.h"

using testing_support::TempDir;

namespace {

// Runs the application's entry point in-process with made-up arguments and checks the exit status
// and the first line of standard error. RunEscape swaps the stream buffers of cerr and cout around
// the call and hands back status and error text together. One test walks a table of refused
// command lines; the other shows that missing output directories are accepted.
struct Outcome {
  int status;
  std::string err;
};

Outcome RunEscape(std::vector<std::string> args) {
  // Takes the place of argv[0], the program name, so the caller lists real arguments only.
  args.insert(args.begin(), "escape");
  std::vector<char*> argv;
  // The pointers refer into the strings of args, so args must not grow or change after this loop.
  for (std::string& a : args) argv.push_back(a.data());
  std::ostringstream err, out;
  std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
  std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
  int status = escape::RunApp(static_cast<int>(argv.size()), argv.data());
  // Both buffers go back before return: err and out are locals, and the global streams would
  // otherwise keep pointing at destroyed buffers.
  std::cerr.rdbuf(oldErr);
  std::cout.rdbuf(oldOut);
  return {status, err.str()};
}

// The first line of what went to standard error (the usage text may follow).
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CommandLineTest, BadArgumentsExitTwoWithTheirReason) {
  TempDir dir;
  // A script that does exist, so in the rows that use it the other option is the one at fault.
  const std::string script = (dir.path() / "play.script").string();
  const std::string aFile = (dir.path() / "a_file").string();
  std::ofstream(script) << "state\n";
  std::ofstream(aFile) << "x";
  const std::string here = dir.path().string();
  const std::string missing = (dir.path() / "missing").string();
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // A directory, an absent path and a path below a non-directory are told apart from each other
  // only where the message differs: /dev/null/x gets the same "no such file" as a missing name.
  const Case cases[] = {
      {{"--headless", "--script", here}, "escape: --script " + here + ": it is a directory"},
      {{"--headless", "--script", missing},
       "escape: --script " + missing + ": there is no such file"},
      {{"--headless", "--script", "/dev/null/x"},
       "escape: --script /dev/null/x: there is no such file"},
      {{"--headless", "--script", script, "--content-dir", missing},
       "escape: --content-dir " + missing + ": there is no such directory"},
      {{"--validate-content", "--content-dir", aFile},
       "escape: --content-dir " + aFile + ": it is no directory"},
      {{"--headless", "--script", script, "--save-dir", aFile},
       "escape: --save-dir " + aFile + ": it is no directory"},
      {{"--headless", "--script", script, "--screenshot-dir", aFile},
       "escape: --screenshot-dir " + aFile + ": it is no directory"},
      {{"--headless", "--script", script, "--font", here},
       "escape: --font " + here + ": it is a directory"},
      {{"--headless", "--script", script, "--seed", "12abc"},
       "escape: --seed takes a whole number"},
      {{"--headless", "--script", script, "--seed", "-3"}, "escape: --seed takes a whole number"},
      {{"--headless"}, "escape: --headless needs --script FILE (or - for standard input)"},
      {{"--script", script}, "escape: --script needs --headless"},
      {{"--headless", "--script"}, "escape: option --script needs a value or is unknown"},
      {{"--frobnicate", "1"}, "escape: unknown option --frobnicate"},
      {{"stray"}, "escape: unexpected argument stray"},
  };
  for (const Case& c : cases) {
    Outcome o = RunEscape(c.args);
    // The expected message doubles as the label, since the status alone would not tell which row
    // failed.
    EXPECT_EQ(o.status, 2) << c.message;
    EXPECT_EQ(FirstLine(o.err), c.message);
  }
}

// The counterpart of the --save-dir and --screenshot-dir rows above: a regular file there gives
// status 2, while a path that does not exist yet gives 0.
TEST(CommandLineTest, AMissingSaveOrScreenshotDirectoryIsNoBadArgument) {
  TempDir dir;
  const std::string script = (dir.path() / "empty.script").string();
  std::ofstream(script) << "# nothing to do\n";
  Outcome o =
      RunEscape({"--headless", "--script", script, "--save-dir", (dir.path() / "saves").string(),
                 "--screenshot-dir", (dir.path() / "shots").string()});
  EXPECT_EQ(o.status, 0) << o.err;
}

}  // namespace
