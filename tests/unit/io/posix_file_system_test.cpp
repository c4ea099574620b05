// The POSIX file system: the error codes the store relies on, and each call doing its one job.
#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "tests/unit/io/store_test_support.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

// Calls the real file system class directly on temporary directories. Each call hands back an
// error code, alone or beside its result, and a set code is true, so EXPECT_FALSE means that the
// call worked. The handle from OpenForWrite goes on to Write, Flush and Close, and the first test
// takes the steps in the order a lasting replacement needs: write, flush, close, rename, flush the
// directory.
TEST(PosixFileSystem, WritesFlushesRenamesOverAndReadsBack) {
  TempDir dir;
  PosixFileSystem fs;
  FileSystem::OpenResult opened = fs.OpenForWrite(dir.path() / "a.tmp");
  ASSERT_FALSE(opened.error);
  EXPECT_FALSE(fs.Write(opened.handle, "new "));
  EXPECT_FALSE(fs.Write(opened.handle, std::string("bytes\0", 6)));
  EXPECT_FALSE(fs.Flush(opened.handle));
  EXPECT_FALSE(fs.Close(opened.handle));
  WriteBytes(dir.path() / "a", "old");
  EXPECT_FALSE(fs.Rename(dir.path() / "a.tmp", dir.path() / "a"));
  EXPECT_FALSE(fs.FlushDirectory(dir.path()));
  FileSystem::ReadResult read = fs.Read(dir.path() / "a");
  EXPECT_FALSE(read.error);
  // Four bytes of "new " and six of "bytes" with its NUL make ten; the explicit lengths keep the
  // NUL in both strings.
  EXPECT_EQ(read.bytes, std::string("new bytes\0", 10));
  FileSystem::ListResult listed = fs.List(dir.path());
  EXPECT_FALSE(listed.error);
  EXPECT_EQ(listed.names, std::vector<std::string>{"a"});
}

TEST(PosixFileSystem, OpeningAnExistingFileEmptiesIt) {
  TempDir dir;
  PosixFileSystem fs;
  WriteBytes(dir.path() / "a", "a long old content");
  FileSystem::OpenResult opened = fs.OpenForWrite(dir.path() / "a");
  ASSERT_FALSE(opened.error);
  fs.Write(opened.handle, "short");
  fs.Close(opened.handle);
  // Without the truncation the rest of the 18 old bytes would show through as "shortg old
  // content".
  EXPECT_EQ(ReadBytes(dir.path() / "a"), "short");
}

TEST(PosixFileSystem, ReportsTheErrorsTheStoreTellsApart) {
  TempDir dir;
  PosixFileSystem fs;
  EXPECT_EQ(fs.Read(dir.path() / "missing").error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(fs.Rename(dir.path() / "missing", dir.path() / "b"),
            std::errc::no_such_file_or_directory);
  EXPECT_EQ(fs.Remove(dir.path() / "missing"), std::errc::no_such_file_or_directory);
  EXPECT_EQ(fs.List(dir.path() / "missing").error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(fs.OpenForWrite(dir.path() / "no" / "file").error,
            std::errc::no_such_file_or_directory);
  // One level per call: a missing parent is not made, so nested directories have to be created
  // from the top down.
  EXPECT_EQ(fs.MakeDirectory(dir.path() / "no" / "dir"), std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs.MakeDirectory(dir.path() / "d"));
  EXPECT_EQ(fs.MakeDirectory(dir.path() / "d"), std::errc::file_exists);
  EXPECT_EQ(fs.FlushDirectory(dir.path() / "missing"), std::errc::no_such_file_or_directory);
}

TEST(PosixFileSystem, RefusesToReadAFileLargerThanAnySaveFile) {
  TempDir dir;
  PosixFileSystem fs;
  // One byte over the limit is refused, while a file of exactly the limit is still read.
  WriteBytes(dir.path() / "huge", std::string(PosixFileSystem::kMaxReadBytes + 1, 'x'));
  FileSystem::ReadResult read = fs.Read(dir.path() / "huge");
  EXPECT_EQ(read.error, std::errc::file_too_large);
  EXPECT_TRUE(read.bytes.empty());
  WriteBytes(dir.path() / "limit", std::string(PosixFileSystem::kMaxReadBytes, 'x'));
  EXPECT_FALSE(fs.Read(dir.path() / "limit").error);
}

TEST(PosixFileSystem, TheNonDurableVariantSkipsOnlyTheFlushes) {
  TempDir dir;
  PosixFileSystem fs(PosixFileSystem::Durability::kNoSync);
  FileSystem::OpenResult opened = fs.OpenForWrite(dir.path() / "a");
  ASSERT_FALSE(opened.error);
  EXPECT_FALSE(fs.Write(opened.handle, "x"));
  EXPECT_FALSE(fs.Flush(opened.handle));
  EXPECT_FALSE(fs.Close(opened.handle));
  // With real flushing the same call reports no_such_file_or_directory; here a missing directory
  // goes unnoticed.
  EXPECT_FALSE(fs.FlushDirectory(dir.path() / "missing")) << "not even opened";
  EXPECT_EQ(ReadBytes(dir.path() / "a"), "x");
}

}  // namespace
