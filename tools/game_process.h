// The game as a child process driven through pipes: commands to its standard input, lines from
// its standard output, standard error to a file. For the tools that play the real game.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tools {

// One run of the game with its standard input and output on pipes.
class Game {
 public:
  Game(const std::vector<std::string>& argv, const std::filesystem::path& errFile) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
      std::perror("pipe");
      std::exit(5);
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err >= 0) ::dup2(err, 2);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      ::execvp(args[0], args.data());
      std::perror("exec");
      _exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = ::fdopen(out[0], "r");
  }
  ~Game() { Finish(); }

  pid_t Pid() const { return pid_; }

  // False once the game has gone (its end of the pipe is closed).
  bool Send(const std::string& line) {
    std::string text = line + "\n";
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
      ssize_t n = ::write(in_, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      p += n;
      left -= static_cast<size_t>(n);
    }
    return true;
  }

  std::optional<std::string> ReadLine() {
    std::string line;
    for (;;) {
      int c = std::fgetc(out_);
      if (c == EOF) {
        if (std::ferror(out_) && errno == EINTR) {
          std::clearerr(out_);
          continue;
        }
        return std::nullopt;
      }
      if (c == '\n') return line;
      line += static_cast<char>(c);
    }
  }

  // Closes standard input and waits; the wait status. `usage`, when given, receives the
  // child's resource use (its peak resident memory among it).
  int Finish(struct rusage* usage = nullptr) {
    if (pid_ <= 0) return status_;
    if (in_ >= 0) ::close(in_);
    in_ = -1;
    while (ReadLine()) {
    }
    std::fclose(out_);
    struct rusage ignored;
    while (::wait4(pid_, &status_, 0, usage ? usage : &ignored) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  FILE* out_ = nullptr;
  int status_ = 0;
};

}  // namespace tools
