// Starting desktop programs with fork and execve, and collecting them without blocking.
#include "engine/services/process_launcher.h"

#ifndef __EMSCRIPTEN__  // a browser page starts no programs: process_launcher_browser.cpp

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

extern char** environ;

namespace engine::services {
namespace {

// The program's path as execve needs it: `program` itself when it holds a '/', else the first
// executable match in PATH.
std::string Resolve(const std::string& program) {
  if (program.find('/') != std::string::npos)
    return ::access(program.c_str(), X_OK) == 0 ? program : "";
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

}  // namespace

ProcessLauncher::~ProcessLauncher() {
  Poll();
  for (const Child& child : running_) ::close(child.execPipe);
}

bool ProcessLauncher::Launch(const std::string& program, const std::vector<std::string>& args,
                             std::string* error) {
  const std::string path = Resolve(program);
  if (path.empty()) {
    if (error) *error = "'" + program + "' not found";
    return false;
  }
  // Everything the child needs is built before forking: after fork it may only make
  // async-signal-safe calls (another thread may hold the allocator's lock).
  std::vector<std::string> argvStrings{program};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : argvStrings) argv.push_back(s.data());
  argv.push_back(nullptr);

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    if (error) *error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    if (error) *error = std::string("fork: ") + std::strerror(errno);
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (pid == 0) {
    // The child: its own session (closing the game does not close the browser), no stdin, and
    // none of the game's open files handed on past exec.
    ::setsid();
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    int devnull = ::open("/dev/null", O_RDONLY);
    if (devnull >= 0) ::dup2(devnull, STDIN_FILENO);
    ::execve(path.c_str(), argv.data(), environ);
    int e = errno;
    [[maybe_unused]] ssize_t n = ::write(fds[1], &e, sizeof e);
    ::_exit(127);
  }
  ::close(fds[1]);
  ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
  running_.push_back({pid, fds[0], std::move(argvStrings)});
  return true;
}

int ProcessLauncher::ReadExecError(int fd) {
  int e = 0;
  ssize_t n;
  do {
    n = ::read(fd, &e, sizeof e);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof e) ? e : 0;
}

void ProcessLauncher::Poll() {
  std::erase_if(running_, [&](Child& child) {
    int status = 0;
    pid_t done;
    do {
      done = ::waitpid(child.pid, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0) return false;  // still running

    // The child has exited, so the pipe holds everything it will ever write.
    Finished f{std::move(child.argv), -1, ReadExecError(child.execPipe)};
    ::close(child.execPipe);
    if (done > 0 && WIFEXITED(status)) f.exitStatus = WEXITSTATUS(status);
    if (f.execError != 0) {
      Log::Error("Could not start " + f.argv[0] + ": " + std::strerror(f.execError));
    } else if (f.exitStatus != 0) {
      Log::Error(f.argv[0] + " failed (exit status " + std::to_string(f.exitStatus) + ")");
    }
    finished_.push_back(std::move(f));
    return true;
  });
}

bool ProcessLauncher::WaitForExits(std::chrono::milliseconds bound) const {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  for (const Child& child : running_) {
    int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, child.pid, 0));
    if (pidfd < 0) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{pidfd, POLLIN, 0};
    int ready = left.count() > 0 ? ::poll(&p, 1, static_cast<int>(left.count())) : 0;
    ::close(pidfd);
    if (ready <= 0) return false;
  }
  return true;
}

}  // namespace engine::services

#endif
