/*
 * Binds each drawing component type to the text name that data knows it by. The name is a separate
 * string, so a class can be renamed without changing the name under which it is registered.
 */
#include "platform/graphics/GraphicsTypes.h"

#include "platform/container/Registration.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/TrailRenderer.h"

namespace Engine {

void RegisterGraphicsTypes() {
    RegisterComponentType<MeshRenderer>("MeshRenderer");
    RegisterComponentType<Camera>("Camera");
    RegisterComponentType<Light>("Light");
    RegisterComponentType<TrailRenderer>("TrailRenderer");
    RegisterComponentType<ParticleSystem>("ParticleSystem");
    RegisterComponentType<TextMesh>("TextMesh");
}

}  // namespace Engine
