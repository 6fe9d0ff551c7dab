/*
 * Keeps the object tree and composes transforms through it. Parents and the engine's root list own
 * objects through shared pointers, while the upward links are raw, so moves and teardown have to
 * keep both directions in step. Whether an object is active is cached against one global version
 * number, which must be raised after a change of flag or parent and before the answer is asked
 * again. Waking, enabling and destroying are handed to the engine: changes here compare the state
 * before and after and report only real transitions, and destroy requests are queued.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/EngineState.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

// A zero scale yields 0 instead of infinity or NaN, so a flattened axis cannot spoil the positions
// and scales derived from it.
float Divide(float a, float b) { return b == 0 ? 0.0f : a / b; }

// Splits "View/List/Item" into "View" and a rest of "List/Item". Both are views into the caller's
// path, and an empty rest marks the last name.
std::string_view FirstSegment(std::string_view path, std::string_view& rest) {
  auto slash = path.find('/');
  if (slash == std::string_view::npos) {
    rest = {};
    return path;
  }
  rest = path.substr(slash + 1);
  return path.substr(0, slash);
}

// Depth first, parent before children: a match deep under an earlier sibling wins over a later
// object on this level. An inactive object hides its whole subtree from the search.
GameObject* FindByName(const std::vector<std::shared_ptr<GameObject>>& level, std::string_view name) {
  for (const auto& o : level) {
    if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
    if (o->name() == name) return o.get();
    if (auto* found = FindByName(o->children(), name)) return found;
  }
  return nullptr;
}

// Version of the hierarchy's active flags and parents; 0 is never current.
std::uint64_t hierarchyVersion = 1;

GameObject* FindTagged(const std::vector<std::shared_ptr<GameObject>>& level, std::string_view tag) {
  for (const auto& o : level) {
    if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
    if (o->CompareTag(tag)) return o.get();
    if (auto* found = FindTagged(o->children(), tag)) return found;
  }
  return nullptr;
}

// Appends each object before its children are visited, which gives hierarchy order; out is not
// cleared.
void CollectTagged(const std::vector<std::shared_ptr<GameObject>>& level, std::string_view tag,
                   std::vector<GameObject*>& out) {
  for (const auto& o : level) {
    if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
    if (o->CompareTag(tag)) out.push_back(o.get());
    CollectTagged(o->children(), tag, out);
  }
}

}  // namespace

// ---- Transform -------------------------------------------------------------

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

// Objects that are not turned (the whole UI, most of the field) skip the rotation's
// arithmetic, so composing stays as cheap as it was for them.
Quaternion Transform::localRotation() const {
  if (localEulerAngles == Vector3{}) return Quaternion::Identity();
  return Quaternion::Euler(localEulerAngles);
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation() : localRotation();
}

// World rotation is parent * local, so the local part is the parent's inverse times the wanted
// world rotation.
void Transform::SetRotation(Quaternion world) {
  Transform* p = parent();
  SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

// The side of the multiplication picks the axes: a turn on the left acts after the present
// rotation, in world space, and one on the right acts before it, in the object's own space.
void Transform::Rotate(Vector3 degrees, bool aboutWorldAxes) {
  const Quaternion turn = Quaternion::Euler(degrees);
  if (aboutWorldAxes)
    SetRotation(turn * rotation());
  else
    SetLocalRotation(localRotation() * turn);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 scaled = Scale(localScale, local);
  if (!(localEulerAngles == Vector3{})) scaled = localRotation() * scaled;
  Vector3 inParent = localPosition + scaled;
  Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order: the parents first, then the move, the turn and the
// scale. For an unturned root at x = 10 with scale 2, local 3 maps to 16, and back through (16 -
// 10) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Transform* p = parent();
  Vector3 d = (p ? p->InverseTransformPoint(world) : world) - localPosition;
  if (!(localEulerAngles == Vector3{})) d = localRotation().Inverse() * d;
  return {Divide(d.x, localScale.x), Divide(d.y, localScale.y), Divide(d.z, localScale.z)};
}

// The object's own scale and rotation play no part here; its localPosition is already a point in
// the parent's space.
Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? Scale(p->lossyScale(), localScale) : localScale;
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& c = owner_->children();
  return index >= 0 && index < static_cast<int>(c.size()) ? &c[static_cast<std::size_t>(index)]->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* found = owner_->FindChild(path);
  return found ? &found->transform() : nullptr;
}

// Gives 0 also when the object is not in its owner's list, so 0 alone does not prove it stands
// first.
int Transform::GetSiblingIndex() const {
  const auto& siblings = owner_->parent() ? owner_->parent()->children() : Engine::Get().roots;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = owner_->parent() ? owner_->parent()->children_ : Engine::Get().roots;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == owner_; });
  if (it == siblings.end()) return;
  // This copy keeps the object alive while the list, its owner, lets go of it.
  auto self = *it;
  siblings.erase(it);
  // The index counts places after the removal: moving A to 1 in A, B, C leaves B, C and then gives
  // B, A, C.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
}

// Any index past the end is clamped to it, so a huge number means last.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// ---- GameObject ------------------------------------------------------------

GameObject::GameObject(Token, std::string name) : name_(std::move(name)), transform_(std::make_unique<Transform>(*this)) {}

GameObject::~GameObject() {
  // Children are let go one level at a time: freeing a deep chain through the
  // children's own destructors would overflow the stack.
  std::vector<std::shared_ptr<GameObject>> pending = std::move(children_);
  while (!pending.empty()) {
    std::shared_ptr<GameObject> child = std::move(pending.back());
    pending.pop_back();
    child->parent_ = nullptr;
    // Another owner still holds this child, so its subtree must stay whole; its parent link is
    // already cleared and cannot dangle.
    if (child.use_count() > 1) continue;  // held elsewhere for now; it lets its own children go
    for (auto& grandchild : child->children_) pending.push_back(std::move(grandchild));
    // The moved entries are null now; the child's own destructor would dereference them if they
    // stayed in its list.
    child->children_.clear();
  }
  // Children held elsewhere have just lost their parent, so their cached active state may be out
  // of date.
  HierarchyChanged();
}

// One increment outdates the cached answer of every object at once, without walking the tree.
void GameObject::HierarchyChanged() { ++hierarchyVersion; }

// A new object needs no version change: its activeKnownAt_ starts at 0, which never counts as
// current. It must be in its owner's list before JoinTeardown, and the returned pointer does not
// own it.
GameObject* GameObject::Create(std::string name, GameObject* parent, bool active) {
  auto object = std::make_shared<GameObject>(Token{}, std::move(name));
  object->activeSelf_ = active;
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
    if (parent->destroyed_) Engine::Get().JoinTeardown(raw);  // made by a destroy step of the tree
  } else {
    Engine::Get().roots.push_back(std::move(object));
  }
  return raw;
}

GameObject* GameObject::Find(std::string_view path) {
  // With the slash gone, "/Name" has no separator left and is searched as a bare name through the
  // whole hierarchy.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::string_view rest;
  std::string_view first = FirstSegment(path, rest);
  const auto& roots = Engine::Get().roots;
  if (path.find('/') == std::string_view::npos) return FindByName(roots, first);
  for (const auto& root : roots) {
    if (root->IsDestroyed() || !root->activeInHierarchy() || root->name() != first) continue;
    GameObject* found = root->FindChild(rest);
    // FindChild ignores active flags, so the hit is checked here; an inactive one sends the search
    // on to the next root of that name.
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) { return FindTagged(Engine::Get().roots, tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  CollectTagged(Engine::Get().roots, tag, found);
  return found;
}

// A refused value leaves the present layer in place.
void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= 32) {
    Debug::LogError("'" + name_ + "' cannot stand on layer " + std::to_string(layer) + ": layers are 0 to 31");
    return;
  }
  layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
  // Walks up to the first object that is inactive or knows its answer, then writes
  // the answer on the way there, so asking again (or asking for a child) is quick.
  const GameObject* stop = this;
  while (stop && stop->activeSelf_ && stop->activeKnownAt_ != hierarchyVersion) stop = stop->parent_;
  // No stop means the walk passed an active root, so the answer is true. Otherwise the object it
  // stopped at decides: false if it is switched off itself, else its cached answer.
  bool active = !stop || (stop->activeSelf_ && stop->activeInHierarchy_);
  for (const GameObject* o = this; o != stop; o = o->parent_) {
    o->activeKnownAt_ = hierarchyVersion;
    o->activeInHierarchy_ = active;
  }
  return active;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value || destroyed_) return;
  // Has to be read before the flag changes. Switching on a child of an inactive parent gives false
  // both times, so the engine is told nothing.
  bool was = activeInHierarchy();
  activeSelf_ = value;
  HierarchyChanged();
  bool now = activeInHierarchy();
  if (!was && now)
    Engine::Get().BecameActive(this);
  else if (was && !now)
    Engine::Get().BecameInactive(this);
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_ || newParent == this || destroyed_) return;
  if (newParent && newParent->destroyed_) {
    Debug::LogError("'" + name_ + "' cannot move under '" + newParent->name_ + "', which is being destroyed");
    return;
  }
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // World values compose through parent_, so they must be taken before the object is linked
  // elsewhere.
  const Vector3 world = transform_->position(), worldScale = transform_->lossyScale();
  const Quaternion turn = transform_->rotation();
  bool was = activeInHierarchy();
  auto& from = parent_ ? parent_->children_ : Engine::Get().roots;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  // Holds the object across the erase, which may drop the only other owning reference.
  std::shared_ptr<GameObject> self = *it;
  from.erase(it);
  parent_ = newParent;
  HierarchyChanged();
  (newParent ? newParent->children_ : Engine::Get().roots).push_back(self);
  // The mark counts on roots only; clearing it keeps it from coming back if the object later
  // returns to the roots.
  if (newParent) survives_ = false;
  const Vector3 parentScale = newParent ? newParent->transform_->lossyScale() : Vector3::One();
  // World scale 2 under a parent of scale 4 becomes local 0.5; a parent axis of scale 0 gives 0.
  transform_->localScale = {Divide(worldScale.x, parentScale.x), Divide(worldScale.y, parentScale.y),
                            Divide(worldScale.z, parentScale.z)};
  // Unturned objects under unturned parents (the UI, the field) keep their angles as they are.
  if (!turn.IsIdentity() || !(transform_->localEulerAngles == Vector3{}) ||
      (newParent && !newParent->transform_->rotation().IsIdentity()))
    transform_->SetRotation(turn);
  transform_->SetPosition(world);
  // The engine hears of the change last, so enable and disable steps find the object already at
  // its new place.
  bool now = activeInHierarchy();
  if (!was && now)
    Engine::Get().BecameActive(this);
  else if (was && !now)
    Engine::Get().BecameInactive(this);
}

// Sees inactive children too. When a child matches but the rest of the path fails below it, the
// next child of the same name is tried.
GameObject* GameObject::FindChild(std::string_view path) const {
  std::string_view rest;
  std::string_view first = FirstSegment(path, rest);
  for (const auto& child : children_) {
    if (child->destroyed_ || child->name_ != first) continue;
    if (rest.empty()) return child.get();
    if (auto* found = child->FindChild(rest)) return found;
  }
  return nullptr;
}

// The root's mark decides for the whole tree; a child's own flag is not consulted.
bool GameObject::survivesLoads() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->survives_;
}

void GameObject::Attach(std::shared_ptr<Component> component) { Engine::Get().Register(this, std::move(component)); }

// ---- free functions --------------------------------------------------------

void Destroy(GameObject* object, double delay) {
  if (!object || object->IsDestroyed()) return;
  // The weak pointer lets the object go earlier by another way without leaving a dangling entry.
  // Negative delays count as 0, and the object is not marked destroyed here, so finds still return
  // it meanwhile.
  Engine::Get().destroyQueue.push_back({object->weak_from_this(), Time::time() + std::max(0.0, delay)});
}

void Destroy(Component* component) {
  if (!component || component->IsDestroyed()) return;
  Engine::Get().componentDestroyQueue.push_back(component->weak_from_this());
}

void DestroyImmediate(GameObject* object) { Engine::Get().DestroyNow(object); }

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent()) object = object->parent();
  // Marks the root reached by the climb, whichever object of the tree was passed in.
  object->survives_ = true;
}

GameObject* Instantiate(const ObjectBuilder& builder, GameObject* parent) {
  GameObject* made = nullptr;
  {
    // The inner block closes the scope before the return, so unless an outer build is open the
    // copy has been woken when the caller gets it.
    BuildScope scope;
    made = builder(parent);
    // Keeping the builder on the object is what lets it be cloned later.
    if (made) made->origin_ = std::make_shared<const ObjectBuilder>(builder);
  }
  return made;
}

GameObject* Instantiate(const ObjectBuilder& builder, Vector3 position, Quaternion rotation, GameObject* parent) {
  GameObject* made = nullptr;
  {
    BuildScope scope;
    made = builder(parent);
    if (made) {
      made->origin_ = std::make_shared<const ObjectBuilder>(builder);
      // Placed while the scope is open, so wake steps already see the final position and rotation.
      made->transform().SetRotation(rotation);
      made->transform().SetPosition(position);
    }
  }
  return made;
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
  if (!original || !original->origin_) {
    Debug::LogError("only objects built from a template can be cloned");
    return nullptr;
  }
  // Shares the template with the clone, which can therefore be cloned in turn.
  auto origin = original->origin_;
  GameObject* made = nullptr;
  {
    BuildScope scope;
    made = (*origin)(parent);
    if (made) {
      made->origin_ = origin;
      made->SetName(original->name());
      // Local values are copied, so under another parent the clone stands at the same offset from
      // that parent, not at the original's world position. Tag, layer, active flag and children
      // come from the template run, not from the original's present state.
      made->transform().localPosition = original->transform().localPosition;
      made->transform().localEulerAngles = original->transform().localEulerAngles;
      made->transform().localScale = original->transform().localScale;
    }
  }
  return made;
}

}  // namespace engine
