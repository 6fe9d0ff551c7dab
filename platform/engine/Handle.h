#pragma once
// Weak handles to engine objects and components: they read as null once the
// object is destroyed, so no reference outlives what it points at.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const std::shared_ptr<T>& p) : ptr_(p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : ptr_(other.weak()) {}

  // The target, or null when it was never set or has been destroyed.
  T* get() const {
    T* raw = ptr_.lock().get();
    return raw && !raw->IsDestroyed() ? raw : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { ptr_.reset(); }

  const std::weak_ptr<T>& weak() const { return ptr_; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
