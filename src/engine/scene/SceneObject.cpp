/*
 * Maintains a tree of named objects, each owning its children and behaviours; an object without a
 * parent is owned by the stage's list for its home. A move takes the object out of its list with
 * `Detach` and appends it to another with `Join`. Whether an object is active is stored, and
 * `RefreshActive` brings it up to date for the subtree after a flag or place has changed.
 * Destruction is handed to the stage.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Error.h"
#include "engine/core/Lists.h"
#include "engine/scene/Stage.h"

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Make(std::string name, SceneObject* parent, Home home) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    // Taken before `Join` moves the ownership into the parent's or the stage's list, which from
    // then on keeps the object alive.
    SceneObject* const made = object.get();
    made->Join(std::move(object), parent, home);
    return made;
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = Make(std::move(name), parent.Pointer(), Home::Scene);
    // A new object has no behaviours yet, so this settles the flag without a callback.
    object->RefreshActive();
    if (!parent) return object;
    object->layer_ = parent->layer_;
    parent->NotifyChildrenChanged();
    return object;
}

void SceneObject::Destroy() { Stage::Get().DestroyLater(*this); }

void SceneObject::DestroyNow() { Stage::Get().Destroy({this}); }

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    // By now a living object is a root, and its home is its own or that of its former root. One
    // still in staging is left there.
    if (home_ == Home::Scene && !dying_) Join(Detach(), nullptr, Home::Persistent);
}

// Nothing is freed here: the object still owns its behaviours and children afterwards.
void SceneObject::CutLifelines() {
    CutLifeline();
    for (const auto& behaviour : behaviours_) {
        Stage::Get().Delist(*behaviour);
        behaviour->CutLifeline();
    }
    for (const auto& child : children_) child->CutLifelines();
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

const SceneObject& SceneObject::Root() const { return parent_ ? parent_->Root() : *this; }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent this flag can change while `active_` stays false; `RefreshActive`
    // then finds nothing to do.
    activeSelf_ = active;
    if (parent_) parent_->NotifyChildrenChanged();
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // A root counts as placed only in these two homes, which keeps a tree in staging inactive
    // whatever its flags say.
    const bool placed = parent_ ? parent_->active_ : home_ == Home::Scene || home_ == Home::Persistent;
    const bool active = activeSelf_ && placed && !dying_;
    if (active == active_) return;
    // The whole subtree changes first, so that a parent's callback already sees its children as they will be.
    std::vector<Ref<Behaviour>> affected;
    MarkActive(active, affected);
    Stage::Notify(affected, &Behaviour::RefreshRunning);
}

void SceneObject::MarkActive(bool active, std::vector<Ref<Behaviour>>& affected) {
    active_ = active;
    for (const auto& behaviour : behaviours_) {
        // Routines stop during the marking, so the affected behaviours have none left when the
        // first callback runs.
        if (!active) behaviour->StopRoutines();
        affected.emplace_back(behaviour.get());
    }
    for (const auto& child : children_) {
        const bool childActive = active && child->activeSelf_ && !child->dying_;
        // A child whose state stays the same is skipped with its subtree, as nothing below it can
        // change either. One switched off by its own flag stays off when the parent comes on.
        if (childActive != child->active_) child->MarkActive(childActive, affected);
    }
}

Behaviour* SceneObject::Attach(std::unique_ptr<Behaviour> behaviour, const BehaviourClass& type) {
    Behaviour* const added = behaviours_.emplace_back(std::move(behaviour)).get();
    // Both are set before `OnAssembled`, which may already use them. `RefreshRunning` comes after
    // it, so that a behaviour is assembled before it runs.
    added->object_ = this;
    added->class_ = &type;
    Stage::Call(*added, [added] { added->OnAssembled(); });
    added->RefreshRunning();
    return added;
}

// Goes by `parent_` and `home_` as they stand, so `Detach` must use it before clearing the parent,
// and `Join` after setting both.
SceneObject::Siblings& SceneObject::OwnList() const {
    return parent_ ? parent_->children_ : Stage::Get().RootsOf(home_);
}

// The caller must keep the result or pass it to `Join`, as dropping it destroys this object.
// `home_` and `active_` keep their old values.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const int index = SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(At(OwnList(), index));
    RemoveAt(OwnList(), index);
    parent_ = nullptr;
    return self;
}

// Appends, so a moved object becomes the last of its siblings. Activity and callbacks are left to
// the caller.
void SceneObject::Join(std::unique_ptr<SceneObject> self, SceneObject* parent, Home home) {
    parent_ = parent;
    // This counts only for a root; a child finds its list and its activity through the parent.
    home_ = home;
    OwnList().push_back(std::move(self));
    InvalidateWorld();
}

void SceneObject::NotifyChildrenChanged() {
    // The size is read afresh each round, since a callback may attach a behaviour and make the
    // vector reallocate. One attached meanwhile is called too.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& behaviour = *behaviours_[i];
        Stage::Call(behaviour, [&] { behaviour.OnChildrenChanged(); });
    }
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    const Ref<SceneObject> former = parent_;
    if (parent == former || dying_) return;
    // Such a move would close a ring, in which walks up to the root never end.
    if (parent && parent->IsWithin(*this)) Fail("{} cannot become a child of itself", Path());

    // World placement is read while the old parents still apply, to be restored under the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Read before `Detach` clears the parent; after that `Root` would be this object, whose own
    // home may be out of date.
    const Home home = Root().home_;
    Join(Detach(), parent.Pointer(), home);
    if (keep == Keep::WorldPlacement) {
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        SetPosition(position);
        SetRotation(rotation);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under an inherited 2 needs a local 3. An inherited 0 cannot be
            // divided out, so that axis keeps its local scale.
            if (inherited[axis] != 0) localScale_[axis] = scale[axis] / inherited[axis];
        }
    }

    Stage::Notify(GetAll<Behaviour>(), &Behaviour::OnParentChanged);
    // Tested after the callbacks: a former root has no former parent, and a callback may have
    // destroyed either one.
    if (former) former->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
    RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (parent_ && parent_->IsWithin(ancestorOrSelf));
}

Ref<SceneObject> SceneObject::Child(int index) const { return At(children_, index).get(); }

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        // Siblings may share a name, so a dead end does not stop the search: for `A/B` with two
        // children `A`, of which only the second holds `B`, that `B` is found.
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (const Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Searches depth first, so a match far below the first child wins over the second child itself.
Ref<SceneObject> SceneObject::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (const Ref<SceneObject> found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const Siblings& siblings = OwnList();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Siblings& siblings = OwnList();
    const int from = SiblingIndex();
    // The target counts places after the removal: moving `A` in A B C to 2 leaves B C, then gives
    // B C A. An index out of range goes to the nearest end.
    const int to = Clamp(index, 0, Count(siblings) - 1);
    if (from == to) return;
    std::unique_ptr<SceneObject> self = std::move(At(siblings, from));
    RemoveAt(siblings, from);
    siblings.insert(siblings.begin() + to, std::move(self));
    if (parent_) parent_->NotifyChildrenChanged();
}

// The count is one past the last place, and `SetSiblingIndex` clamps it.
void SceneObject::MoveToLast() { SetSiblingIndex(Count(OwnList())); }
