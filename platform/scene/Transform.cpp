/*
 * Stores position, rotation and scale relative to the parent and derives world values by recursing
 * up the parent chain. World setters convert their input into the parent's space before writing
 * the local value. Re-parenting and sibling order edit the parent's child list and touch the
 * world's hierarchy version, on which cached activity depends. SetParent also reports the change
 * to the owning object, so that components are activated or deactivated.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Engine {

Vector3 Transform::position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    Write(_localPosition, _parent ? _parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return _parent ? (_parent->rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent rotation * local = q for the local rotation.
    Write(_localRotation, _parent ? (_parent->rotation().Inverse() * q).Normalized() : q);
}

Vector3 Transform::lossyScale() const {
    // Multiplies scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
    // parent it only approximates the true world scale.
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::Translate(const Vector3& offset, Space space) {
    const Vector3 worldOffset = space == Space::Self ? TransformDirection(offset) : offset;
    SetPosition(position() + worldOffset);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left to turn about the world's.
        Write(_localRotation, (_localRotation * delta).Normalized());
    } else {
        SetRotation((delta * rotation()).Normalized());
    }
}

glm::mat4 Transform::LocalMatrix() const {
    const glm::quat q(_localRotation.w, _localRotation.x, _localRotation.y, _localRotation.z);
    glm::mat4 m =
        glm::translate(glm::mat4(1.0f), glm::vec3(_localPosition.x, _localPosition.y, _localPosition.z));
    m *= glm::mat4_cast(q);
    // Builds translation * rotation * scale, so a point is scaled first and moved last, the same
    // order as TransformPoint.
    return glm::scale(m, glm::vec3(_localScale.x, _localScale.y, _localScale.z));
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 scaled = Vector3::Scale(local, _localScale);
    const Vector3 inParent = _localRotation * scaled + _localPosition;
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes the outermost ancestor first, then this transform's steps in reverse. With position
    // 10, scale 2 and no rotation, world 16 gives (16 - 10) / 2 = 3.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = _localRotation.Inverse() * (inParent - _localPosition);
    // An axis with zero scale has no inverse; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

void Transform::DetachFromParent() {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    gameObject().world().TouchHierarchy();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    gameObject().world().TouchHierarchy();
    if (parent && (parent == this || parent->IsChildOf(*this)))
        return;  // would make a cycle
    // World values and the active state must be taken before detaching, since they depend on the
    // old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = _owner.activeInHierarchy();
    DetachFromParent();
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    gameObject().world().TouchHierarchy();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 becomes 3. If the parent's axis is 0, the
        // world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        Write(_localScale, Vector3{safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                   safeDiv(worldScale.z, parentScale.z)});
    }
    // Runs after the hierarchy was touched, so the new state is worked out against the new parent.
    _owner.OnParentChanged(wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    gameObject().world().TouchHierarchy();
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after removal, so the index counts positions among the other siblings: with four
    // children, index 10 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts and "." stay where they are, so "/A", "A/" and "./A" all find the same child
        // as "A"; an empty path returns this transform.
        if (name.empty() || name == ".")
            continue;
        const Transform* next = nullptr;
        if (name == "..") {
            // Above the root there is no parent, so ".." there makes the search fail with null.
            next = current->_parent;
        } else {
            // Among children with the same name the first in sibling order wins, and the search
            // does not come back to try another.
            for (const Transform* child : current->_children) {
                if (child->_owner.name() == name) {
                    next = child;
                    break;
                }
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at the parent, so a transform is not a child of itself; SetParent tests that case
    // separately.
    for (const Transform* t = _parent; t; t = t->_parent)
        if (t == &other)
            return true;
    return false;
}

}  // namespace Engine
