// Emscripten 3.1.6's libc++ has no std::jthread: a thread joined when it goes out of scope, as
// the game uses it. Seen only by the browser build, which starts no thread at all (it asks for
// helpers by std::thread::hardware_concurrency(), which is 1 there).
#pragma once

#include <thread>
#include <utility>

namespace std {

class jthread {
 public:
  jthread() noexcept = default;
  template <class F, class... Args>
  explicit jthread(F&& f, Args&&... args)
      : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&& other) noexcept {
    if (thread_.joinable()) thread_.join();
    thread_ = std::move(other.thread_);
    return *this;
  }
  ~jthread() {
    if (thread_.joinable()) thread_.join();
  }
  bool joinable() const noexcept { return thread_.joinable(); }
  void join() { thread_.join(); }

 private:
  std::thread thread_;
};

}  // namespace std
