#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"

class Behaviour;
struct BehaviourClass;
template <class T>
const BehaviourClass& ClassOf();

/// A named node of the scene tree, with a transform, children and behaviours. The engine owns it: hold a `Ref`.
/// Every search sees inactive objects too.
class SceneObject final : public Tracked {
public:
    /// A new, active, empty object: the last child of `parent`, or a root of the current scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
    /// A copy of this object or template, with its name and local transform. Described fields are copied, and
    /// references within the tree point into the copy. An active copy wakes inside this call.
    Ref<SceneObject> Copy(const Ref<SceneObject>& parent = nullptr);
    /// Destroys the object with its children at the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Lets this object, made a root, outlive changes of scene.
    void KeepAcrossScenes();
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "Root/Child/This".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    void SetActive(bool active);
    /// This object's own switch, whatever its parents'.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Switched on, as are all its parents, and placed in the scene.
    bool IsActive() const { return active_; }

    Ref<SceneObject> Parent() const { return parent_; }
    enum class Keep { WorldPlacement, LocalPlacement };
    /// Becomes the last child of `parent`, or a root when that is none.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPlacement);
    bool IsWithin(const SceneObject& ancestorOrSelf) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<SceneObject> Child(int index) const;
    /// A snapshot, so a loop may add, move and destroy children.
    std::vector<Ref<SceneObject>> Children() const;
    /// The descendant at "a/b/c", or none.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first descendant of this name at any depth, or none.
    Ref<SceneObject> FindDeep(std::string_view name) const;
    int SiblingIndex() const;
    /// The index is clamped, and the other siblings shift.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const;
    /// The product of the rotations down to here; a negative scale does not turn it.
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here, signs included.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetX(float x);
    void SetY(float y);
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    /// An axis of scale 0 gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// On an active object the behaviour wakes inside this call.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Attach(std::make_unique<T>(), ClassOf<T>()));
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& behaviour : behaviours_) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found, false);
        return found;
    }
    /// These three begin with this object itself.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        Collect(found, true);
        return found;
    }
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// For the engine's own hot walks, which must not change the tree while they hold these.
    SceneObject* RawParent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& RawChildren() const { return children_; }
    const std::vector<std::unique_ptr<Behaviour>>& RawBehaviours() const { return behaviours_; }

private:
    friend class Behaviour;
    friend class ObjectCopier;
    friend class Stage;
    friend class TemplateBuilder;
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;
    enum class Home : uint8_t { Scene, Persistent, Template, Staging };

    explicit SceneObject(std::string name);
    static SceneObject* Make(std::string name, SceneObject* parent, Home home);
    Behaviour* Attach(std::unique_ptr<Behaviour> behaviour, const BehaviourClass& type);
    Siblings& OwnList() const;
    std::unique_ptr<SceneObject> Detach();
    void Join(std::unique_ptr<SceneObject> self, SceneObject* parent, Home home);
    const SceneObject& Root() const;
    void RefreshActive();
    void MarkActive(bool active, std::vector<Ref<Behaviour>>& affected);
    void CutLifelines();
    void NotifyChildrenChanged();
    void InvalidateWorld();
    void RefreshWorld() const;

    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool deep) const {
        for (const auto& behaviour : behaviours_) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) found.emplace_back(match);
        }
        if (!deep) return;
        for (const auto& child : children_) child->Collect(found, true);
    }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dying_ = false;
    Home home_ = Home::Scene;
    SceneObject* parent_ = nullptr;
    Siblings children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable bool worldStale_ = true;
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
};
