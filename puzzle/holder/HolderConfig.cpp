#include "puzzle/holder/HolderConfig.h"

#include <cmath>

namespace Scripts::Holder {

namespace {
float Norm(const Engine::Quaternion& q) {
    return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}
}  // namespace

void HolderConfig::OnLoaded(const ErrorSink& error) {
    if (!viewPrefab)
        error("viewPrefab", "expected the holder template");
    if (!parentPrefab)
        error("parentPrefab", "expected the backdrop template");
    // With no scale every holder stands at the same x and the row has no order to match in.
    if (scale <= 0.0f)
        error("scale", "expected a positive holder scale");
    if (snake && snakeCount < 1)
        error("snakeCount", "expected at least one holder in snake mode");
    if (Norm(rotation) < 1e-4f)
        error("rotation", "expected a rotation (all four components are 0)");
}

Engine::Quaternion HolderConfig::HolderRotation() const {
    const float n = Norm(rotation);
    if (n < 1e-4f)
        return Engine::Quaternion::Identity();
    return {rotation.x / n, rotation.y / n, rotation.z / n, rotation.w / n};
}

}  // namespace Scripts::Holder
