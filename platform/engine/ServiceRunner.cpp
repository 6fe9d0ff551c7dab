/*
 * Runs each named service from a component on a root object of its own. Ensure finds or creates
 * that object through a static table of handles; from then on the component's Update calls the
 * step and its OnDestroy the tear-down.
 */
#include "platform/engine/ServiceRunner.h"

#include <map>
#include <utility>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {

class ServiceStep : public Component {
 public:
  ServiceStep(std::function<void()> step, std::function<void()> tearDown)
      : step_(std::move(step)), tearDown_(std::move(tearDown)) {}

  // Before every game component, so that what the step completes is seen this frame.
  int ExecutionOrder() const override { return -32000; }
  void Update() override { step_(); }
  void OnDestroy() override { tearDown_(); }

 private:
  std::function<void()> step_;
  std::function<void()> tearDown_;
};

std::map<std::string, Handle<GameObject>>& Services() {
  static std::map<std::string, Handle<GameObject>> services;
  return services;
}

}  // namespace

void ServiceRunner::Ensure(const std::string& name, std::function<void()> step, std::function<void()> tearDown) {
  // A new name gets an empty handle, which tests false like one whose object is gone, so both
  // cases build the object.
  Handle<GameObject>& service = Services()[name];
  if (service) return;
  GameObject* object = GameObject::Create(name);
  DontDestroyOnLoad(object);
  object->AddComponent<ServiceStep>(std::move(step), std::move(tearDown));
  service = object->handle();
}

}  // namespace engine
