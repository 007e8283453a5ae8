#pragma once

#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Engine {

class GameObject;
class Transform;
class TemplateAsset;

// Creates a copy of a template's object tree; its components are set up before this returns.
GameObject* InstantiateTemplate(const TemplateAsset& asset, Transform* parent, const Vector3& position,
                                const Quaternion& rotation, bool worldSpace);
const std::string& TemplateName(const TemplateAsset& asset);

// A reference to a template (data/templates/NAME.json) whose root carries a T.
template <class T>
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(const TemplateAsset* asset) : _asset(asset) {}

    const TemplateAsset* asset() const { return _asset; }
    void SetAsset(const TemplateAsset* asset) { _asset = asset; }
    explicit operator bool() const { return _asset != nullptr; }

    // Instantiates at the template's own pose under parent (the scene root when null).
    T* Instantiate(Transform* parent = nullptr) const { return Make(parent, {}, {}, false, true); }
    // Instantiates at a world pose under parent.
    T* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const {
        return Make(parent, position, rotation, true, false);
    }

private:
    T* Make(Transform* parent, const Vector3& p, const Quaternion& q, bool world, bool keepPose) const;
    const TemplateAsset* _asset = nullptr;
};

}  // namespace Engine

#include "platform/scene/GameObject.h"

namespace Engine {
GameObject* InstantiateTemplateAsAuthored(const TemplateAsset& asset, Transform* parent);

template <class T>
T* Prefab<T>::Make(Transform* parent, const Vector3& p, const Quaternion& q, bool world,
                   bool keepPose) const {
    if (!_asset)
        return nullptr;
    GameObject* root = keepPose ? InstantiateTemplateAsAuthored(*_asset, parent)
                                : InstantiateTemplate(*_asset, parent, p, q, world);
    if (!root)
        return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return root;
    else
        return root->GetComponent<T>();
}
}  // namespace Engine
