// Lifetime tokens and non-owning links that read as unset once their target is destroyed.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Held by every object and component; reset when the engine destroys it. Links and callback
// entries keep a weak reference, so they can tell a destroyed target from a live one without
// touching its memory.
class LifeToken {
 public:
  LifeToken() : alive_(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;

  void Expire() { alive_.reset(); }
  bool Alive() const { return alive_ != nullptr; }
  std::weak_ptr<const void> Watch() const { return alive_; }

 private:
  std::shared_ptr<char> alive_;
};

class UnsetLinkError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A non-owning link to an engine object or component. Reads as unset (null) when never set or
// when its target has been destroyed; it never dangles. T must offer `const LifeToken& Life()`.
template <class T>
class Link {
 public:
  Link() = default;
  Link(std::nullptr_t) {}
  Link(T* target) { Set(target); }  // NOLINT: a link is made from a pointer as a pointer would be
  template <class U>
  Link(const Link<U>& other) {  // NOLINT: upcasts like pointers
    Set(other.Get());
  }

  void Set(T* target) {
    target_ = target;
    watch_ = target ? target->Life().Watch() : std::weak_ptr<const void>();
  }
  void Reset() { Set(nullptr); }

  T* Get() const { return target_ && !watch_.expired() ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  // Following an unset link is a caller error; it throws rather than dereferencing garbage, so
  // the frame loop can log it and go on.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }

  friend bool operator==(const Link& a, const Link& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Link& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T* Checked() const {
    T* t = Get();
    if (!t) throw UnsetLinkError("link is unset or its target was destroyed");
    return t;
  }

  T* target_ = nullptr;
  std::weak_ptr<const void> watch_;
};

}  // namespace engine
