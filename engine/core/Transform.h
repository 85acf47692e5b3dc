#pragma once

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent. Every game object has exactly one.
// World values are worked out from the parent chain when asked for.
class Transform final : public Component {
public:
    [[nodiscard]] Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    [[nodiscard]] Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    [[nodiscard]] Quaternion GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    // Degrees, each in 0..360.
    [[nodiscard]] Vector3 GetEulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    [[nodiscard]] Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    [[nodiscard]] Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    [[nodiscard]] Vector3 GetLossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    [[nodiscard]] Vector3 GetForward() const;
    void SetForward(Vector3 forward);
    [[nodiscard]] Vector3 GetRight() const;
    void SetRight(Vector3 right);
    [[nodiscard]] Vector3 GetUp() const;
    void SetUp(Vector3 up);

    [[nodiscard]] Matrix4x4 GetLocalToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 GetWorldToLocalMatrix() const;
    [[nodiscard]] Vector3 TransformPoint(Vector3 point) const;
    [[nodiscard]] Vector3 TransformDirection(Vector3 direction) const;
    [[nodiscard]] Vector3 TransformVector(Vector3 vector) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 point) const;
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 direction) const;
    [[nodiscard]] Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angleDegrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up);

    [[nodiscard]] Transform* GetParent() const { return parent_; }
    // With `worldPositionStays`, the world pose is kept and the local values change.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& GetRoot();
    [[nodiscard]] int GetChildCount() const { return static_cast<int>(children_.size()); }
    // nullptr (with an error line) for an index outside 0..childCount-1.
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& GetChildren() const { return children_; }
    // Finds a descendant by a name or a path of names ("Body/Head"), inactive ones included.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& parent) const;
    void DetachChildren();
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Bumped by every change to this transform or to any of its parents' poses. Physics and the camera use it
    // to see whether they must re-read a pose.
    [[nodiscard]] std::uint64_t GetChangeStamp() const;
    // The newest stamp handed to any transform: when it has not moved since a reader last looked, no pose
    // anywhere has changed, so physics queries can skip re-reading thousands of static transforms.
    [[nodiscard]] static std::uint64_t GetLatestChangeStamp();
    // Transforms placed by a UI layout count their moves to another parent in one counter (as do removed
    // layouts, see NoteLayoutChange), so the layout is redone only when something it measures from has changed.
    void MarkDrivenByLayout() { drivesLayout_ = true; }
    [[nodiscard]] static std::uint64_t GetLayoutChangeCount();
    static void NoteLayoutChange();
    [[nodiscard]] bool HasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed) { hasChanged_ = changed; }

private:
    friend class GameObject;
    friend class World;
    void MarkChanged();
    void RemoveChild(Transform* child);

    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changeStamp_ = 0;
    bool hasChanged_ = true;
    bool drivesLayout_ = false;
};

}  // namespace engine
