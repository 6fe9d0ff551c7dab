#pragma once
// A component base that keeps one instance of T per run: the first T to be created
// is kept across scene loads, and any later one destroys its own object.

#include <algorithm>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace QV {

template <class T>
class Singleton : public engine::Component {
 public:
  // The kept instance; when none is kept yet, an active T of the open scenes, or null.
  static T* GetInstance() {
    if (!_instance) _instance = engine::MakeHandle(FindActive());
    return _instance.get();
  }

  void Awake() override {
    T* self = static_cast<T*>(this);
    T* instance = GetInstance();
    if (instance && instance != self) {
      engine::Destroy(&gameObject());
      return;
    }
    _instance = engine::MakeHandle(self);
    engine::DontDestroyOnLoad(&gameObject());
  }

 protected:
  Singleton() { Created().push_back(this); }
  ~Singleton() override { std::erase(Created(), this); }

 private:
  // Every T alive, so the search needs no walk of the scenes. Never freed: objects
  // still alive when the program ends unregister from it.
  static std::vector<Singleton*>& Created() {
    static auto* created = new std::vector<Singleton*>();
    return *created;
  }
  static T* FindActive() {
    for (Singleton* c : Created())
      if (!c->IsDestroyed() && c->gameObject().activeInHierarchy()) return static_cast<T*>(c);
    return nullptr;
  }

  static inline engine::Handle<T> _instance;
};

}  // namespace QV
