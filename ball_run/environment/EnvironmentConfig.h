#pragma once

#include "ball_run/environment/EnvironmentView.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"

namespace Scripts::Environment {

// The tube: its template, diameter, length and where its centre lies along z.
class EnvironmentConfig final : public Engine::Asset {
public:
    Engine::Prefab<EnvironmentView> prefab;
    float size = 15.0f;            // diameter of the tube, world units
    float length = 1000.0f;        // length of the tube along z, world units
    float lengthPosition = 0.98f;  // centre z as a fraction of half the length (0..1)

    template <class V>
    void Describe(V& v) {
        v.Field("prefab", prefab);
        v.Field("size", size);
        v.Field("length", length);
        v.Field("lengthPosition", lengthPosition);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Environment
