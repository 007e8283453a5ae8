#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/LayoutVersion.h"

namespace Engine {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a scene object, relative to its parent.
class Transform final {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p) { Write(_localPosition, p); }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q) { Write(_localRotation, q); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) { Write(_localScale, s); }
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { Write(_localRotation, Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the hierarchy (exact when no parent is rotated and non-uniformly scaled).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }

    // Moves by the offset, along this transform's own axes (Self) or the world's.
    void Translate(const Vector3& offset, Space space = Space::Self);
    // Rotates by Euler angles in degrees, about this transform's own axes (Self) or the world's.
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 LocalMatrix() const;

    Transform* parent() const { return _parent; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    // Makes room for this many children, so adding them later allocates nothing.
    void ReserveChildren(std::size_t count) { _children.reserve(count); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(childCount()); }
    // Finds a descendant by a path of child names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

    // Called by the UI layout for every transform its pass reads: from then until the next pass,
    // a change to this transform counts as a change of the layout's inputs (LayoutVersion).
    void MarkLaidOut(std::uint64_t pass) { _laidOutIn = pass; }
    // Whether the latest layout pass read this transform.
    bool IsLaidOutNow() const { return _laidOutIn != 0 && _laidOutIn == LayoutVersion::LatestPass(); }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    // Every write of the local pose goes through here: a changed value (bitwise) of a transform the
    // latest layout pass read marks this element for laying out again, with what is under it.
    template <class T>
    void Write(T& field, const T& value) {
        if (IsLaidOutNow() && std::memcmp(&field, &value, sizeof(T)) != 0)
            LayoutVersion::MarkDirty(this, false);
        field = value;
    }

    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    std::uint64_t _laidOutIn = 0;  // the layout pass that last read this transform; 0: none
};

}  // namespace Engine
