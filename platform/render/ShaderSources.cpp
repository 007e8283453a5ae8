#include "platform/render/ShaderSources.h"

namespace Engine {

const char* ShaderSources::MeshVertex() {
    return R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 a_model;
layout(location = 7) in vec4 a_color;

uniform mat4 u_viewProjection;

out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;

void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    // Inverse transpose keeps normals perpendicular under non-uniform scale (the long tube).
    v_normal = transpose(inverse(mat3(a_model))) * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";
}

const char* ShaderSources::MeshFragment() {
    return R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D u_texture;
uniform int u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_emission;
uniform vec3 u_cameraPosition;
uniform int u_fog;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;

out vec4 o_color;

void main() {
    vec4 base = texture(u_texture, v_uv) * v_color;
    vec3 rgb = base.rgb;
    if (u_lit == 1) {
        vec3 n = normalize(v_normal);
        float diffuse = max(dot(n, -u_lightDirection), 0.0);
        rgb = base.rgb * (u_ambient + u_lightColor * diffuse);
    }
    rgb += u_emission;
    if (u_fog == 1) {
        float d = length(v_worldPosition - u_cameraPosition);
        float visible = clamp((u_fogRange.y - d) / max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0);
        rgb = mix(u_fogColor, rgb, visible);
    }
    o_color = vec4(rgb, base.a);
}
)";
}

const char* ShaderSources::SpriteVertex() {
    return R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_mode;

uniform mat4 u_viewProjection;

out vec3 v_worldPosition;
out vec2 v_uv;
out vec4 v_color;
out float v_mode;

void main() {
    v_worldPosition = a_position;
    v_uv = a_uv;
    v_color = a_color;
    v_mode = a_mode;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";
}

const char* ShaderSources::SpriteFragment() {
    return R"(
in vec3 v_worldPosition;
in vec2 v_uv;
in vec4 v_color;
in float v_mode;

uniform sampler2D u_texture;
uniform vec3 u_cameraPosition;
uniform int u_fog;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;

out vec4 o_color;

void main() {
    vec4 c = v_color;
    if (v_mode < 0.5) {
        // Picture: colour times texture.
        c *= texture(u_texture, v_uv);
    } else if (v_mode < 1.5) {
        // Glyph: the atlas holds coverage in its red channel.
        c.a *= texture(u_texture, v_uv).r;
    } else {
        // Soft disc for particles.
        float r = length(v_uv * 2.0 - 1.0);
        c.a *= clamp((1.0 - r) * 3.0, 0.0, 1.0);
    }
    if (c.a <= 0.002) discard;
    if (u_fog == 1) {
        float d = length(v_worldPosition - u_cameraPosition);
        float visible = clamp((u_fogRange.y - d) / max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0);
        c.rgb = mix(u_fogColor, c.rgb, visible);
    }
    o_color = c;
}
)";
}

std::string ShaderSources::WithHeader(const char* body, Dialect dialect) {
    std::string out = dialect == Dialect::Es300
                          ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                          : "#version 330 core\n";
    out += body;
    return out;
}

ShaderSources::Dialect ShaderSources::NativeDialect() {
#ifdef __EMSCRIPTEN__
    return Dialect::Es300;
#else
    return Dialect::Desktop330;
#endif
}

}  // namespace Engine
