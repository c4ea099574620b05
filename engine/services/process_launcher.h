// Starts desktop programs with an argument vector, never through a shell, never waiting.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace engine::services {

// Children are started with fork and execve: every argument reaches the program exactly as
// given, one argv entry each, so nothing in it is ever interpreted. Launch returns as soon as
// the child exists; Poll (each frame) collects children that have exited without blocking and
// logs those that could not be started or exited with a failure. A child still running when
// the launcher goes is left to run.
class ProcessLauncher {
 public:
  struct Finished {
    std::vector<std::string> argv;
    int exitStatus = -1;  // the exit code, or -1 when killed by a signal or never started
    int execError = 0;    // errno of a failed exec, 0 when the program started
  };

  ProcessLauncher() = default;
  ProcessLauncher(const ProcessLauncher&) = delete;
  ProcessLauncher& operator=(const ProcessLauncher&) = delete;
  ~ProcessLauncher();

  // `program` is a path, or a name looked up in PATH before forking. False (with `error`) when
  // it cannot be found or no process can be made.
  bool Launch(const std::string& program, const std::vector<std::string>& args,
              std::string* error = nullptr);
  // Never blocks.
  void Poll();
  // Blocks up to `bound` until every running child has exited, without collecting them (Poll
  // does that); for tests that must know. True when all have exited.
  bool WaitForExits(std::chrono::milliseconds bound) const;

  size_t Running() const { return running_.size(); }
  const std::vector<Finished>& FinishedChildren() const { return finished_; }

 private:
  struct Child {
    pid_t pid;
    int execPipe;  // read end; the child writes errno into it when exec fails
    std::vector<std::string> argv;
  };
  static int ReadExecError(int fd);

  std::vector<Child> running_;
  std::vector<Finished> finished_;
};

}  // namespace engine::services
