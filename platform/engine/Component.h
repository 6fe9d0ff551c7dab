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

  // Lower values run their steps first; 0 by default.
  virtual int ExecutionOrder() const { return 0; }

  // Lifecycle steps, public so the engine (and tests) can reach them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable is owed
  bool destroyed_ = false;
  bool startQueued_ = false;
  std::uint64_t serial_ = 0;  // creation order, ties of ExecutionOrder
  std::size_t liveIndex_ = 0;   // slot in the engine's awake list
  std::size_t startIndex_ = 0;  // slot in the engine's list of Starts to run
};

template <class T>
Handle<T> MakeHandle(T* p) {
  if (!p) return {};
  if constexpr (std::is_base_of_v<Component, T>)
    return Handle<T>(std::static_pointer_cast<T>(static_cast<Component*>(p)->shared_from_this()));
  else
    return Handle<T>(std::static_pointer_cast<T>(p->shared_from_this()));
}

}  // namespace engine
