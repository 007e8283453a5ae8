#include "platform/graphics/SceneRenderer.h"

#include <vector>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {
std::vector<SceneRenderer::OverlayBuilder>& Overlays() {
    static std::vector<SceneRenderer::OverlayBuilder> overlays;
    return overlays;
}
}  // namespace

void SceneRenderer::AddOverlay(OverlayBuilder builder) { Overlays().push_back(std::move(builder)); }

void SceneRenderer::Build(World& world, RenderFrame& frame) {
    frame.Clear();
    if (Camera* camera = Camera::main()) {
        const Transform& t = camera->transform();
        frame.camera.position = t.position();
        frame.camera.rotation = t.rotation();
        frame.camera.fieldOfView = camera->fieldOfView;
        frame.camera.nearClip = camera->nearClipPlane;
        frame.camera.farClip = camera->farClipPlane;
        frame.camera.background = camera->backgroundColor;
    }
    bool lightFound = false;
    world.ForEachComponent<Light>([&](Light& light) {
        if (lightFound) return;
        lightFound = true;
        frame.light.rotation = light.transform().rotation();
        frame.light.color = light.color;
        frame.light.intensity = light.intensity;
        frame.light.ambient = light.ambient;
        frame.light.fog = light.fog;
        frame.light.fogColor = light.fogColor;
        frame.light.fogStart = light.fogStart;
        frame.light.fogEnd = light.fogEnd;
    });
    MeshLibrary& meshes = MeshLibrary::Shared();
    world.ForEachComponent<MeshRenderer>([&](MeshRenderer& r) {
        if (!r.visible || !r.material) return;
        const Mesh* mesh = meshes.Find(r.mesh);
        if (!mesh) return;
        frame.AddDraw(*mesh, *r.material, r.transform().LocalToWorldMatrix());
    });
    world.ForEachComponent<TrailRenderer>([&](TrailRenderer& trail) {
        const auto& points = trail.points();
        if (!trail.visible || points.size() < 2) return;
        frame.BeginTrail();
        const Color tint = trail.material ? trail.material->color : Color::White();
        for (const auto& p : points) {
            const float age = trail.AgeOf(p);
            TrailPoint point;
            point.position = p.position;
            point.width = trail.startWidth + (trail.endWidth - trail.startWidth) * age;
            point.color = Color::Lerp(trail.startColor, trail.endColor, age) * tint;
            frame.AddTrailPoint(point);
        }
    });
    world.ForEachComponent<ParticleSystem>([&](ParticleSystem& system) {
        if (!system.visible) return;
        for (const auto& p : system.particles()) {
            Particle particle;
            particle.position = system.WorldPositionOf(p);
            particle.size = p.size;
            particle.color = system.ColorOf(p);
            frame.particles.push_back(particle);
        }
    });
    world.ForEachComponent<TextMesh>([&](TextMesh& text) {
        if (text.text.empty()) return;
        TextLabel& label = frame.AddLabel(text.transform().position(), text.text, text.characterSize, text.color);
        label.rotation = text.transform().rotation();
        label.faceCamera = text.faceCamera;
    });
    for (const auto& overlay : Overlays()) overlay(world, frame);
}

}  // namespace Engine
