#pragma once
// Components: the behaviour attached to a game object. The engine calls the
// lifecycle steps below in this order:
//   Awake      once, when the object is first active in the hierarchy (inside the
//              instantiate call, or at the end of the scene build for scene objects)
//   OnEnable   right after Awake, and at every later activation or enabling
//   Start      once, in the frame after creation, before the first Update
//   FixedUpdate, Update, LateUpdate   every step / frame while active and enabled
//   OnDisable  inside SetActive(false), SetEnabled(false) and before OnDestroy
//   OnDestroy  when the object or the component is destroyed (if it was awake)
// Between components of the same moment, a lower ExecutionOrder() runs first.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Active in the hierarchy, enabled and not destroyed.
  bool isActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  // Starts a routine owned by this component; it runs at once up to its first wait.
  // It stops when the object is deactivated or destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Calls fn after delay scaled seconds (0 = next frame), while this component lives.
  void Invoke(const std::string& name, double delay, std::function<void()> fn);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& name) const;
  void CancelInvoke();
  void CancelInvoke(const std::string& name);

  // The component's class as a small number (never 0), the same for every component
  // of the class; component lookups keep their answers by it.
  std::uint32_t kind() const {
    if (kind_ == 0) kind_ = KindNumber(typeid(*this));
    return kind_;
  }

  // Lower values run their steps first; 0 by default.
  virtual int ExecutionOrder() const { return 0; }

  // Lifecycle steps, public so the engine (and tests) can reach them. Component's own
  // frame steps do nothing but tell the engine that the class takes no such step, so
  // its components leave that step's walk; an override never calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  static std::uint32_t KindNumber(const std::type_info& type);

  GameObject* gameObject_ = nullptr;
  mutable std::uint32_t kind_ = 0;  // 0 until first asked
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable is owed
  bool destroyed_ = false;
  bool startQueued_ = false;
  std::uint64_t serial_ = 0;  // creation order, ties of ExecutionOrder
  std::size_t liveIndex_ = 0;   // slot in the engine's awake list
  int order_ = 0;               // ExecutionOrder() when it woke
  std::uint64_t wake_ = 0;      // wake order, ties of order_ in the engine's lists
  std::size_t startIndex_ = 0;  // slot in the engine's list of Starts to run
};

namespace detail {
inline constexpr std::ptrdiff_t kCastUnasked = PTRDIFF_MIN;
inline constexpr std::ptrdiff_t kCastRefused = PTRDIFF_MIN + 1;
// Per kind of component: where the T inside it lies, as a byte offset from its
// Component part, or refused, or not asked yet. The engine runs on one thread.
template <class T>
std::vector<std::ptrdiff_t>& CastAnswers() {
  static std::vector<std::ptrdiff_t> answers;
  return answers;
}
}  // namespace detail

// dynamic_cast<T*>(component), asked of the runtime once per class of component:
// the offset of T inside a complete object is the same for every object of its
// class, so later lookups are an index and an addition. T may be any class, an
// interface a component implements included.
template <class T>
T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
    return component;
  } else {
    using Target = std::remove_cv_t<T>;
    std::vector<std::ptrdiff_t>& answers = detail::CastAnswers<Target>();
    const std::uint32_t kind = component->kind();
    if (kind >= answers.size()) answers.resize(kind + 1, detail::kCastUnasked);
    std::ptrdiff_t& answer = answers[kind];
    if (answer == detail::kCastUnasked) {
      Target* found = dynamic_cast<Target*>(component);
      answer = found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(component) : detail::kCastRefused;
    }
    if (answer == detail::kCastRefused) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer);
  }
}

template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

template <class T>
Handle<T> MakeHandle(T* p) {
  if (!p) return {};
  if constexpr (std::is_base_of_v<Component, T>)
    return Handle<T>(std::static_pointer_cast<T>(static_cast<Component*>(p)->shared_from_this()));
  else
    return Handle<T>(std::static_pointer_cast<T>(p->shared_from_this()));
}

}  // namespace engine
