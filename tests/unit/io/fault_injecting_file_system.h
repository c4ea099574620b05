// Test double: a file system that fails a chosen call, once or from then on, with a chosen error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/file_system.h"

namespace testing_support {

// Forwards every call to the file system it owns, counting them from 1. Call number `call`
// fails with `code`; with `persistent` every later call fails too. Or every call of one operation
// fails. A failing Write still writes half of its bytes (a disk filling up mid-write) and a failing
// Close still releases the handle, as the real calls do.
class FaultInjectingFileSystem final : public engine::FileSystem {
 public:
  explicit FaultInjectingFileSystem(std::unique_ptr<engine::FileSystem> inner)
      : inner_(std::move(inner)) {}

  void FailCall(int call, std::errc code, bool persistent) {
    failAt_ = calls_ + call;
    code_ = std::make_error_code(code);
    persistent_ = persistent;
  }
  // Every call of this operation ("Rename", "Flush", ...) fails from now on.
  void FailEvery(std::string operation, std::errc code) {
    failEvery_ = std::move(operation);
    code_ = std::make_error_code(code);
  }
  void Heal() {
    failAt_ = 0;
    failEvery_.clear();
  }
  int Calls() const { return calls_; }
  // The names of the calls made so far, in order ("Rename", ...).
  const std::vector<std::string>& Journal() const { return journal_; }

  OpenResult OpenForWrite(const std::filesystem::path& file) override {
    if (Fails("OpenForWrite")) return {code_, {}};
    return inner_->OpenForWrite(file);
  }
  std::error_code Write(engine::FileHandle handle, std::string_view bytes) override {
    if (Fails("Write")) {
      inner_->Write(handle, bytes.substr(0, bytes.size() / 2));
      return code_;
    }
    return inner_->Write(handle, bytes);
  }
  std::error_code Flush(engine::FileHandle handle) override {
    if (Fails("Flush")) return code_;
    return inner_->Flush(handle);
  }
  std::error_code Close(engine::FileHandle handle) override {
    bool fails = Fails("Close");
    std::error_code result = inner_->Close(handle);
    return fails ? code_ : result;
  }
  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override {
    if (Fails("Rename")) return code_;
    return inner_->Rename(from, to);
  }
  std::error_code FlushDirectory(const std::filesystem::path& directory) override {
    if (Fails("FlushDirectory")) return code_;
    return inner_->FlushDirectory(directory);
  }
  std::error_code MakeDirectory(const std::filesystem::path& directory) override {
    if (Fails("MakeDirectory")) return code_;
    return inner_->MakeDirectory(directory);
  }
  ReadResult Read(const std::filesystem::path& file) override {
    if (Fails("Read")) return {code_, {}};
    return inner_->Read(file);
  }
  std::error_code Remove(const std::filesystem::path& file) override {
    if (Fails("Remove")) return code_;
    return inner_->Remove(file);
  }
  ListResult List(const std::filesystem::path& directory) override {
    if (Fails("List")) return {code_, {}};
    return inner_->List(directory);
  }

 private:
  bool Fails(const char* name) {
    ++calls_;
    journal_.emplace_back(name);
    if (!failEvery_.empty() && failEvery_ == name) return true;
    return failAt_ > 0 && (calls_ == failAt_ || (persistent_ && calls_ > failAt_));
  }

  std::unique_ptr<engine::FileSystem> inner_;
  int calls_ = 0;
  int failAt_ = 0;
  bool persistent_ = false;
  std::string failEvery_;
  std::error_code code_;
  std::vector<std::string> journal_;
};

}  // namespace testing_support
