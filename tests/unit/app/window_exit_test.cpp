// Leaving the process once the window closed: what must reach the disk is there before the
// process ends, though the window's teardown is skipped.
#include "app/window_exit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "app/options.h"
#include "engine/io/key_value_store.h"
#include "tests/unit/test_support.h"

namespace {

namespace fs = std::filesystem;

// Checks what is on disk at the moment the process would end. EndSessionThenExit receives a
// callback in place of the real exit, and the tests take their measurements inside it, because
// anything read after it returns could have been written too late. The fixture supplies a session
// whose saves go to a temporary directory.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class WindowExit : public ::testing::Test {
 protected:
  std::unique_ptr<escape::GameSession> StartSession() {
    std::string error;
    auto options = escape::ParseOptions(
        {"--content-dir", ESCAPE_TEST_FIXTURES "/solver", "--save-dir", saves.path().string()},
        &error);
    EXPECT_TRUE(options) << error;
    return std::make_unique<escape::GameSession>(*options);
  }

  testing_support::TempDir saves;
};

TEST_F(WindowExit, ASaveStillStagedWhenTheWindowClosesIsOnDiskBeforeTheProcessEnds) {
  auto session = StartSession();
  auto* store = session->Engine().System<engine::KeyValueStore>();
  ASSERT_NE(store, nullptr);
  // A step that is cut short: its save is staged, not written yet.
  store->BeginBatch();
  ASSERT_TRUE(store->SaveBool("doorOpen", true, "exit_test"));
  const fs::path file = saves.path() / "exit_test.json";
  // Shows the save is only staged; otherwise finding it in the callback would prove nothing.
  ASSERT_FALSE(fs::exists(file));

  int exits = 0, status = -1;
  bool sessionGone = false;
  std::string onDisk;
  // The callback captures session by reference, so it can see that the caller's pointer is already
  // null when the exit comes.
  escape::EndSessionThenExit(session, 3, [&](int s) {
    ++exits;
    status = s;
    sessionGone = session == nullptr;
    onDisk = ReadAll(file);
  });
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(status, 3);
  EXPECT_TRUE(sessionGone);
  EXPECT_NE(onDisk.find("doorOpen"), std::string::npos) << onDisk;
}

TEST_F(WindowExit, OutputStillBufferedIsFlushedBeforeTheProcessEnds) {
  auto session = StartSession();
  const fs::path file = saves.path() / "log.txt";
  std::FILE* out = std::fopen(file.c_str(), "w");
  ASSERT_NE(out, nullptr);
  ASSERT_GE(std::fputs("last words\n", out), 0);
  // Eleven bytes stay in the stdio buffer, so the size is still 0 and only a flush can change it.
  ASSERT_EQ(fs::file_size(file), 0u) << "still in the stream's buffer";

  std::uintmax_t sizeAtExit = 0;
  escape::EndSessionThenExit(session, 0, [&](int) { sizeAtExit = fs::file_size(file); });
  EXPECT_EQ(sizeAtExit, std::string("last words\n").size());
  // Closed after the measurement, since fclose flushes by itself and would hide a missing flush.
  std::fclose(out);
}

}  // namespace
