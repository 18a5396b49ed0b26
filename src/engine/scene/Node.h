#pragma once

#include <type_traits>
#include <typeinfo>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace ribbon {

class Scene;

/// A named place in the world. It owns its children and its components.
class Node : public Object {
public:
    ~Node() override;

    std::string name;
    std::string tag; ///< what a contact with this node means to the game
    int layer = 0;   ///< which casts and bodies meet it, 0 to 31

    // The hierarchy

    Node& AddChild(std::string childName, Vec3 position = Vec3(0), Quat rotation = kNoRotation);
    /// Moves the node under another and keeps its local pose.
    void SetParent(Node& newParent);
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    /// The first node of that name below this one, depth first.
    Node* FindChild(std::string_view childName) const;
    Scene& GetScene() const;
    /// Counts the changes, anywhere, of which node lies under which and of which components a node holds, so that
    /// what a search of the hierarchy found can be kept until the next of them.
    static uint64_t HierarchyRevision() { return hierarchyRevision; }

    void SetActive(bool value);
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// Switches the node off now and destroys it at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed; }
    /// Lets the node outlive its scene.
    void KeepAcrossLoads();

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            // A kind that nothing derives from is known by its type alone, which is far cheaper than a cast.
            if constexpr (std::is_final_v<T>) {
                if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
            } else if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// The nearest one on this node or above it.
    template <class T>
    T* FindAbove() const {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindAbove<T>();
    }

    /// Every one on this node and below it, switched on or not.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> matches;
        VisitComponents([&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
        });
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Whether any of its components is a contact listener: a node may hold hundreds of colliders and no listener.
    bool HoldsContactListener() const;

    // The pose, relative to the parent

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 value);

    // The pose in the world

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return parent ? parent->Rotation() * local.rotation : local.rotation; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Counts the changes of the world pose, so that a copy of it can tell when it is stale.
    uint32_t PoseRevision() const;

    // Drawing between fixed steps

    /// For a node that moves in fixed steps: draws it between its last two poses.
    void Interpolate();
    /// After a jump, so that the node is not drawn on the way there.
    void SkipInterpolation();
    /// The local and the world matrix to draw with, `stepFraction` of the way through the last fixed step.
    Mat4 LocalDrawMatrix(float stepFraction) const;
    Mat4 DrawMatrix(float stepFraction) const;

private:
    friend class Scene;
    friend class SceneManager;

    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };

    explicit Node(std::string name) : name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void VisitComponents(const std::function<void(Component&)>& visit) const;
    /// The draw matrix of a node at or below `highest`, above which no node is drawn between two poses.
    Mat4 DrawMatrixBelow(const Node& highest, float stepFraction) const;
    void RefreshActive();
    void Retire();
    void Moved();

    static inline uint64_t hierarchyRevision = 0;

    Scene* scene = nullptr; ///< of a root only
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = true;
    bool doomed = false;

    Pose local;
    Vec3 scale{1};
    std::optional<Pose> beforeStep;
    mutable Mat4 world{1};
    mutable bool worldIsStale = true;
    mutable uint32_t poseRevision = 0;
    mutable bool holdsListener = false;
    mutable uint64_t listenersRevision = ~uint64_t(0); ///< when `holdsListener` was last found
};

/// Motions of a node's local pose.
Motion MoveTo(Node& node, Vec3 position, float seconds, Ease ease = kDefaultEase);
Motion ScaleTo(Node& node, Vec3 scale, float seconds, Ease ease = kDefaultEase);
Motion RotateTo(Node& node, Quat rotation, float seconds, Ease ease = kDefaultEase);

} // namespace ribbon
