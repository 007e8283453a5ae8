/*
 * Rebuilds the whole frame from the world on each call: camera and light first, then the
 * renderers, split into mesh draws, trails and particles, then text labels, and last the overlays
 * in the order they were added. The frame is cleared at the start, so a world without a camera or
 * light leaves those fields as Clear set them. Components are only read, apart from the mesh
 * lookup that a mesh renderer caches for itself.
 */
#include "platform/graphics/SceneRenderer.h"

#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {
// Created on first use, so an overlay can be added even during another file's static
// initialisation.
std::vector<SceneRenderer::OverlayBuilder>& Overlays() {
    static std::vector<SceneRenderer::OverlayBuilder> overlays;
    return overlays;
}
}  // namespace

// Builders stay for the life of the process, so whatever one captures must last as long.
void SceneRenderer::AddOverlay(OverlayBuilder builder) {
    Overlays().push_back(std::move(builder));
}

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
    if (const Light* light = world.FirstComponent<Light>()) {
        frame.light.rotation = light->transform().rotation();
        frame.light.color = light->color;
        frame.light.intensity = light->intensity;
        frame.light.ambient = light->ambient;
        frame.light.fog = light->fog;
        frame.light.fogColor = light->fogColor;
        frame.light.fogStart = light->fogStart;
        frame.light.fogEnd = light->fogEnd;
    }
    // One walk over every renderer (the world keeps them in one list), told apart by their kind.
    // Siblings usually follow each other (a ring's platforms), so the parent's world matrix is
    // kept from one renderer to the next instead of being rebuilt up the chain for each.
    const Transform* lastParent = nullptr;
    // Belongs to lastParent and is meaningful only once that is set. Both live for this one call,
    // so a parent that moves between frames is picked up by the next Build.
    glm::mat4 parentMatrix(1.0f);
    world.ForEachComponent<Renderer>([&](Renderer& renderer) {
        if (!renderer.visible)
            return;
        switch (renderer.kind()) {
            case Renderer::Kind::Mesh: {
                // The cast has no runtime check: it relies on each renderer's constructor passing
                // the kind that matches its class. A new subclass needs its own kind and a case
                // here.
                auto& r = static_cast<MeshRenderer&>(renderer);
                // The material is dereferenced below, so a renderer without one is skipped, as is
                // one whose mesh name is unknown.
                if (!r.material)
                    return;
                const Mesh* mesh = r.ResolvedMesh();
                if (!mesh)
                    return;
                const Transform& t = r.transform();
                const Transform* parent = t.parent();
                // Without a parent the local matrix is already the world matrix. The cached parent
                // is left alone, so children of it that follow can still use it.
                if (!parent) {
                    frame.AddDraw(*mesh, *r.material, t.LocalMatrix());
                    return;
                }
                // Only the last parent is remembered: ten platforms in a row under one ring build
                // its matrix once, while children met in the order A, B, A build three.
                if (parent != lastParent) {
                    lastParent = parent;
                    parentMatrix = parent->LocalToWorldMatrix();
                }
                frame.AddDraw(*mesh, *r.material, parentMatrix * t.LocalMatrix());
                return;
            }
            case Renderer::Kind::Trail: {
                auto& trail = static_cast<TrailRenderer&>(renderer);
                const auto& points = trail.points();
                // A ribbon needs two points to span; this check comes before BeginTrail so that no
                // empty trail is started.
                if (points.size() < 2)
                    return;
                // Must come before the points, as it marks where this trail starts in the frame.
                frame.BeginTrail();
                const Color tint = trail.material ? trail.material->color : Color::White();
                for (const auto& p : points) {
                    const float age = trail.AgeOf(p);
                    TrailPoint point;
                    point.position = p.position;
                    // Blends from the newest point to the oldest: with widths 0.5 and 0, a point a
                    // quarter through its life is 0.375 wide.
                    point.width = trail.startWidth + (trail.endWidth - trail.startWidth) * age;
                    point.color = Color::Lerp(trail.startColor, trail.endColor, age) * tint;
                    frame.AddTrailPoint(point);
                }
                return;
            }
            case Renderer::Kind::Particles: {
                auto& system = static_cast<ParticleSystem&>(renderer);
                for (const auto& p : system.particles()) {
                    Particle particle;
                    // The frame holds world positions, while a system with worldSpace off stores
                    // its particles relative to its object.
                    particle.position = system.WorldPositionOf(p);
                    particle.size = p.size;
                    particle.color = system.ColorOf(p);
                    frame.particles.push_back(particle);
                }
                return;
            }
        }
    });
    // Needs a walk of its own because TextMesh derives from Component, not Renderer.
    world.ForEachComponent<TextMesh>([&](TextMesh& text) {
        if (text.text.empty())
            return;
        TextLabel& label =
            frame.AddLabel(text.transform().position(), text.text, text.characterSize, text.color);
        label.rotation = text.transform().rotation();
        label.faceCamera = text.faceCamera;
    });
    // Each builder gets the frame already filled with the scene, so it should add to it and not
    // clear it.
    for (const auto& overlay : Overlays())
        overlay(world, frame);
}

}  // namespace Engine
