#include "puzzle/holder/PartView.h"

namespace Scripts::Holder {

namespace {
Engine::GameObject* Child(Engine::Transform& t, const char* name) {
    Engine::Transform* found = t.Find(name);
    return found ? &found->gameObject() : nullptr;
}
}  // namespace

void PartView::Awake() {
    if (!gameObjectCached)
        gameObjectCached = &gameObject();
    if (!transformCached)
        transformCached = &transform();
    // The four sides are found by name, as the template names them.
    if (!top)
        top = Child(transform(), "Top");
    if (!bottom)
        bottom = Child(transform(), "Bottom");
    if (!right)
        right = Child(transform(), "Right");
    if (!left)
        left = Child(transform(), "Left");
}

}  // namespace Scripts::Holder
