#pragma once
// Game objects: a name, a tag, an active flag, a parent with ordered children,
// a transform and components. Objects are owned by their parent (or by the
// engine for roots); everyone else holds a Handle.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Quaternion.h"

namespace engine {

class GameObject;

// Position, rotation (Euler angles in degrees) and scale relative to the parent.
// World values compose through the parents: a point of the object's space is scaled,
// turned and moved by the object, then by each parent in turn. lossyScale is the
// product of the scales (exact while no turned parent scales unevenly).
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  virtual ~Transform() = default;

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale = Vector3::One();

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;

  Quaternion localRotation() const;
  void SetLocalRotation(Quaternion rotation) { localEulerAngles = rotation.eulerAngles(); }
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  // The world rotation as Euler angles, each in [0, 360).
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 world) { SetRotation(Quaternion::Euler(world)); }
  // Turns the object by the Euler angles about its own axes, or about the world's.
  void Rotate(Vector3 degrees, bool aboutWorldAxes = false);

  // Points and directions between the object's space and the world.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
  // The object's own axes in the world.
  Vector3 right() const { return TransformDirection(Vector3::Right()); }
  Vector3 up() const { return TransformDirection(Vector3::Up()); }
  Vector3 forward() const { return TransformDirection(Vector3::Forward()); }

  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // A child by name, or by a slash path of names ("View/List/Item"); inactive ones too.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

 private:
  GameObject* owner_;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  // Creates an object under parent (or as a root of the active scene). Created
  // active, it is awake when this returns, unless a scene build or instantiate
  // is in progress, in which case it wakes when that ends.
  static GameObject* Create(std::string name, GameObject* parent = nullptr, bool active = true);

  // Absolute path from a scene root ("UIControl/ButtonBarView"), or a bare name
  // searched through the whole hierarchy; only active objects are found.
  static GameObject* Find(std::string_view path);
  static GameObject* FindWithTag(std::string_view tag);
  // Every active object with the tag, in hierarchy order.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // One of the 32 layers (see Layers.h); another value is refused with an error.
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool IsDestroyed() const { return destroyed_; }

  Transform& transform() const { return *transform_; }
  // Replaces the transform (a UI object takes a rect transform), keeping its values.
  template <class T>
  T& UseTransform() {
    auto t = std::make_unique<T>(*this);
    t->localPosition = transform_->localPosition;
    t->localEulerAngles = transform_->localEulerAngles;
    t->localScale = transform_->localScale;
    T& ref = *t;
    transform_ = std::move(t);
    return ref;
  }

  GameObject* parent() const { return parent_; }
  // Moves the object under parent (null: to the roots), keeping its world position,
  // rotation and scale. An object cannot move under one that is being destroyed.
  void SetParent(GameObject* parent);
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  GameObject* FindChild(std::string_view path) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectComponents(out, includeInactive);
    return out;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  Handle<GameObject> handle() { return Handle<GameObject>(shared_from_this()); }

  // True when the object was marked to survive scene loads.
  bool survivesLoads() const;

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject*);
  friend GameObject* Instantiate(const std::function<GameObject*(GameObject*)>&, GameObject*);
  friend GameObject* Instantiate(const std::function<GameObject*(GameObject*)>&, Vector3, Quaternion, GameObject*);
  friend GameObject* Instantiate(const GameObject*, GameObject*);
  struct Token {};

 public:
  GameObject(Token, std::string name);

 private:
  void Attach(std::shared_ptr<Component> component);
  // Called at every change of an active flag or a parent: forgets every cached answer
  // of activeInHierarchy.
  static void HierarchyChanged();
  template <class T>
  void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    for (const auto& child : children_) child->CollectComponents(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  std::unique_ptr<Transform> transform_;
  bool survives_ = false;                       // marked to survive scene loads (roots only)
  mutable std::uint64_t activeKnownAt_ = 0;     // hierarchy version of the cached answer
  mutable bool activeInHierarchy_ = false;
  std::shared_ptr<const std::function<GameObject*(GameObject*)>> origin_;  // template it was built from
};

// Destroys the object at the end of this frame, or after delay scaled seconds.
void Destroy(GameObject* object, double delay = 0);
// Destroys a single component at the end of this frame.
void Destroy(Component* component);
// Destroys at once (engine and test use; game code uses Destroy).
void DestroyImmediate(GameObject* object);
// Marks a root object (or the root of the given object) to survive scene loads.
void DontDestroyOnLoad(GameObject* object);

// A template: code that builds an object tree under the given parent.
using ObjectBuilder = std::function<GameObject*(GameObject* parent)>;
// Builds a copy of a template under parent; the copy wakes when the build ends.
GameObject* Instantiate(const ObjectBuilder& builder, GameObject* parent = nullptr);
// The same with the copy placed at a world position and rotation before it wakes.
GameObject* Instantiate(const ObjectBuilder& builder, Vector3 position, Quaternion rotation,
                        GameObject* parent = nullptr);
// Clones an object that was built from a template, under parent (the template runs
// again; name and transform values are copied). Null, with an error, for an object
// that came from no template.
GameObject* Instantiate(const GameObject* original, GameObject* parent);

}  // namespace engine
