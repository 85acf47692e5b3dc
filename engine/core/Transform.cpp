/*
 * Stores a local pose for each transform and works out world values by walking up the parent chain
 * on every query. World setters convert into the parent's space and end in the local setters,
 * which stamp the change from one global counter. SetParent keeps parent_ and children_ in step,
 * refuses cycles and tells the World when activity flips.
 */
#include "engine/core/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {
// One counter for all transforms, so a stamp compared across parents means "changed since".
std::uint64_t gChangeCounter = 0;
std::uint64_t gLayoutChanges = 0;
}  // namespace

// The increment comes first, so the first stamp is 1 and 0 means never stamped. hasChanged_ stays
// set until someone clears it through SetHasChanged.
void Transform::MarkChanged() {
    changeStamp_ = ++gChangeCounter;
    hasChanged_ = true;
}

std::uint64_t Transform::GetLayoutChangeCount() {
    return gLayoutChanges;
}

void Transform::NoteLayoutChange() {
    ++gLayoutChanges;
}

// Takes the newest stamp on the chain, so a moved parent shows up in its children without being
// written to them. Stamps of 4 here, 9 on the parent and 2 on the root give 9.
std::uint64_t Transform::GetChangeStamp() const {
    std::uint64_t stamp = changeStamp_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        stamp = std::max(stamp, t->changeStamp_);
    }
    return stamp;
}

std::uint64_t Transform::GetLatestChangeStamp() {
    return gChangeCounter;
}

Vector3 Transform::GetPosition() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkChanged();
}

// The parent's rotation stands on the left, so the local one is applied first. SetRotation undoes
// this by multiplying with the parent's inverse on the same side.
Quaternion Transform::GetRotation() const {
    return parent_ != nullptr ? parent_->GetRotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->GetRotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Repeated products in Rotate would let the length drift away from 1, so every rotation that
    // comes through this setter is normalised.
    localRotation_ = rotation.normalized();
    MarkChanged();
}

Vector3 Transform::GetEulerAngles() const {
    return GetRotation().eulerAngles();
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::GetLocalEulerAngles() const {
    return localRotation_.eulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkChanged();
}

// Multiplies scales axis by axis and ignores rotation, so it is inexact when a rotated child sits
// under a parent with unequal scales. The matrix from GetLocalToWorldMatrix does hold the
// resulting skew.
Vector3 Transform::GetLossyScale() const {
    Vector3 scale = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        scale = Vector3::Scale(scale, t->localScale_);
    }
    return scale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::GetForward() const {
    return GetRotation() * Vector3::forward;
}
Vector3 Transform::GetRight() const {
    return GetRotation() * Vector3::right;
}
Vector3 Transform::GetUp() const {
    return GetRotation() * Vector3::up;
}

void Transform::SetForward(Vector3 forward) {
    SetRotation(Quaternion::LookRotation(forward));
}

// The result depends on the argument alone: the earlier rotation is replaced, including any roll
// about this axis.
void Transform::SetRight(Vector3 right) {
    SetRotation(Quaternion::FromToRotation(Vector3::right, right));
}

void Transform::SetUp(Vector3 up) {
    SetRotation(Quaternion::FromToRotation(Vector3::up, up));
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->GetLocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const {
    return GetLocalToWorldMatrix().inverse();
}

// Scales, rotates, then moves, and passes the result up to the parent. With scale 2, no rotation
// and position (5, 0, 0), the point (1, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(Vector3 point) const {
    Vector3 local = localRotation_ * Vector3::Scale(point, localScale_) + localPosition_;
    return parent_ != nullptr ? parent_->TransformPoint(local) : local;
}

// Rotation only: neither scale nor position counts, so the length is kept.
Vector3 Transform::TransformDirection(Vector3 direction) const {
    return GetRotation() * direction;
}

// Like TransformPoint without the position: scale and rotation apply at each level.
Vector3 Transform::TransformVector(Vector3 vector) const {
    Vector3 local = localRotation_ * Vector3::Scale(vector, localScale_);
    return parent_ != nullptr ? parent_->TransformVector(local) : local;
}

namespace {
// An axis with scale 0 gives 0 instead of a division by zero; what was flattened there cannot be
// recovered. (6, 4, 5) over (2, 0, 1) gives (3, 0, 5).
Vector3 DivideByScale(Vector3 v, Vector3 scale) {
    return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f,
            scale.z != 0.0f ? v.z / scale.z : 0.0f};
}
}  // namespace

// Undoes TransformPoint in reverse order, so the outermost parent goes first, then position,
// rotation and scale at each level.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(point) : point;
    return DivideByScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(GetRotation()) * direction;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformVector(vector) : vector;
    return DivideByScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(GetPosition() + translation);
    } else {
        // TransformDirection leaves scale out, so the distance moved is in world units even on a
        // scaled object.
        SetPosition(GetPosition() + TransformDirection(translation));
    }
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as in the other
        // branch, about the world's.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * GetRotation());
    }
}

void Transform::Rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angleDegrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angleDegrees, axis) * GetRotation());
    }
}

// Swings the position about the point and turns the object by the same amount. Half a turn about
// the up axis through the origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDegrees) {
    Quaternion delta = Quaternion::AngleAxis(angleDegrees, axis);
    Vector3 position = GetPosition();
    SetPosition(point + delta * (position - point));
    SetRotation(delta * GetRotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - GetPosition();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (direction.sqrMagnitude() < 1e-12f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
    LookAt(target.GetPosition(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // The walk starts at the new parent itself, so parenting a transform to itself is refused too.
    // A cycle would make every walk up the chain endless.
    for (const Transform* t = parent; t != nullptr; t = t->parent_) {
        if (t == this) {
            Debug::LogError("Transform.SetParent: '{}' cannot become a child of its own descendant '{}'", GetName(),
                            parent->GetName());
            return;
        }
    }
    if (parent != nullptr && parent->GetGameObject().IsTemplate() != GetGameObject().IsTemplate()) {
        Debug::LogError("Transform.SetParent: '{}' and '{}' are not both templates or both scene objects", GetName(),
                        parent->GetName());
        return;
    }
    // The world pose has to be read before parent_ changes, since it is worked out through the old
    // parent.
    Vector3 position = GetPosition();
    Quaternion rotation = GetRotation();
    Vector3 lossy = GetLossyScale();
    if (parent_ != nullptr) {
        parent_->RemoveChild(this);
    }
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    }
    if (worldPositionStays) {
        localPosition_ = parent != nullptr ? parent->InverseTransformPoint(position) : position;
        localRotation_ = parent != nullptr ? Quaternion::Inverse(parent->GetRotation()) * rotation : rotation;
        // A world scale of 6 under a parent whose world scale is 2 becomes a local scale of 3.
        localScale_ = parent != nullptr ? DivideByScale(lossy, parent->GetLossyScale()) : lossy;
    }
    // The fresh stamp is the highest so far, so GetChangeStamp cannot drop when the old parent had
    // the newer stamp.
    MarkChanged();
    if (drivesLayout_) {
        ++gLayoutChanges;  // it now measures from another rectangle
    }
    GameObject& object = GetGameObject();
    if (object.IsTemplate()) {
        return;
    }
    if (parent == nullptr) {
        object.sceneHandle_ = World::Current().GetActiveScene().handle;
    }
    bool parentActive = parent == nullptr || parent->GetGameObject().IsActiveInHierarchy();
    bool nowActive = object.IsActiveSelf() && parentActive;
    // The World hears only of a real flip, such as an active object moved under an inactive
    // parent.
    if (nowActive != object.IsActiveInHierarchy()) {
        World::Current().OnActiveInHierarchyChanged(object, nowActive);
    }
}

Transform& Transform::GetRoot() {
    Transform* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return *root;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        Debug::LogError("Transform.GetChild: index {} is outside 0..{} on '{}'", index, GetChildCount() - 1, GetName());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Matches the first name against direct children and searches for the rest below each match. If
// two children are called Body and the first has no Head, "Body/Head" goes on to the second.
Transform* Transform::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->GetName() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        if (Transform* found = child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &parent) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChildren() {
    // Works on a copy, because SetParent removes each child from children_ during the loop.
    std::vector<Transform*> children = children_;
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
    }
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    // Taken out first, so the index counts places in the list without this transform: in A, B, C,
    // moving A to 2 gives B, C, A.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // The size still includes this transform, so it is one too high; the clamp in SetSiblingIndex
    // brings it back to the end.
    SetSiblingIndex(parent_ != nullptr ? static_cast<int>(parent_->children_.size()) : 0);
}

// Leaves the child's parent_ as it was; the caller must set it.
void Transform::RemoveChild(Transform* child) {
    std::erase(children_, child);
}

}  // namespace engine
