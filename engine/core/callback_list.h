// Comparable member-function callbacks and multicast callback lists.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

// A callback is a target and a thunk generated per member function, compared together: a
// callback built again for the same object and method equals the first one, so it can remove
// it. When the target carries a LifeToken the callback knows once the target is destroyed.
template <class... Args>
class Callback {
 public:
  template <auto Method, class T>
  static Callback Of(T* target) {
    Callback cb;
    cb.target_ = target;
    cb.thunk_ = [](void* self, Args... args) { (static_cast<T*>(self)->*Method)(args...); };
    if constexpr (requires { target->Life(); }) {
      cb.watch_ = target->Life().Watch();
      cb.tracked_ = true;
    }
    return cb;
  }

  // A free function (no target); used by tests and plain code.
  template <void (*Function)(Args...)>
  static Callback Of() {
    Callback cb;
    cb.thunk_ = [](void*, Args... args) { Function(args...); };
    return cb;
  }

  bool Expired() const { return tracked_ && watch_.expired(); }
  bool IsSet() const { return thunk_ != nullptr; }
  void operator()(Args... args) const {
    if (thunk_ && !Expired()) thunk_(target_, args...);
  }

  friend bool operator==(const Callback& x, const Callback& y) {
    return x.target_ == y.target_ && x.thunk_ == y.thunk_;
  }

 private:
  void* target_ = nullptr;
  void (*thunk_)(void*, Args...) = nullptr;
  std::weak_ptr<const void> watch_;
  bool tracked_ = false;
};

// A multicast list with the semantics of a multicast delegate:
// - Add appends, so adding the same callback twice gives two entries;
// - Remove takes away one occurrence, the most recently added equal one;
// - Raise calls a snapshot taken when the raise began, in add order: a handler removed during the
//   raise by an earlier handler still runs in that raise, one added during it does not;
// - an entry whose target was destroyed is skipped and dropped from the list, never called.
template <class... Args>
class CallbackList {
 public:
  using Entry = Callback<Args...>;

  void Add(const Entry& cb) {
    if (cb.IsSet()) entries_.push_back(cb);
  }
  void Remove(const Entry& cb) {
    auto it = std::find(entries_.rbegin(), entries_.rend(), cb);
    if (it != entries_.rend()) entries_.erase(std::next(it).base());
  }
  CallbackList& operator+=(const Entry& cb) {
    Add(cb);
    return *this;
  }
  CallbackList& operator-=(const Entry& cb) {
    Remove(cb);
    return *this;
  }

  void Raise(Args... args) {
    if (entries_.empty()) return;
    std::vector<Entry> snapshot = entries_;
    for (const Entry& cb : snapshot) {
      if (cb.Expired()) {
        DropExpired();
        continue;
      }
      cb(args...);
    }
  }

  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool Contains(const Entry& cb) const {
    return std::find(entries_.begin(), entries_.end(), cb) != entries_.end();
  }
  void Clear() { entries_.clear(); }

 private:
  void DropExpired() {
    std::erase_if(entries_, [](const Entry& e) { return e.Expired(); });
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
