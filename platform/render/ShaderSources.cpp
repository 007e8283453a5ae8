#include "platform/render/ShaderSources.h"

namespace Engine {

const char* ShaderSources::MeshVertex() {
    return R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 a_model;
layout(location = 7) in vec4 a_color;
// Light the instance gives off (rgb); its a is 2 * layer + lit: the layer of the texture array
// its picture is in, and whether the scene's light shades it (1) or not (0). Per instance, so
// materials that differ only in those share one draw.
layout(location = 8) in vec4 a_emission;

uniform mat4 u_viewProjection;

out vec3 v_worldPosition;
out vec3 v_localPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_emission;
flat out float v_layer;

void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_localPosition = a_position;
    // Model matrices are translation, rotation and scale: dividing the normal by the squared
    // scale of each axis gives the inverse transpose's direction without inverting a matrix
    // (the long tube is scaled unevenly).
    mat3 m = mat3(a_model);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    v_normal = m * (a_normal / max(scale2, vec3(1e-8)));
    v_uv = a_uv;
    v_color = a_color;
    float layer = floor(a_emission.a * 0.5);
    v_emission = vec4(a_emission.rgb, a_emission.a - 2.0 * layer);
    v_layer = layer;
    gl_Position = u_viewProjection * world;
}
)";
}

const char* ShaderSources::MeshFragment() {
    // Variants come from defines (see MeshDefines): LIT, TEXTURED, PATTERN (the MaterialPattern
    // value), and on lit surfaces SPECULAR and RIM. Each program runs only the work its
    // materials need: a matte surface computes no highlight, one without rim no rim. Emission and
    // whether an instance is lit come per instance (v_emission), so an unlit surface can share a
    // lit program's draw: its light weight of 0 leaves its colour as is.
    return R"(
in vec3 v_worldPosition;
in vec3 v_localPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_emission;
flat in float v_layer;

// Pictures of one size share an array, so materials that differ only in their picture share a draw.
uniform highp sampler2DArray u_texture;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec4 u_rim;
uniform float u_specular;
uniform vec4 u_patternColor;
uniform vec2 u_patternScale;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;

out vec4 o_color;

// 1 on one half of each period of s, 0 on the other, with edges smoothed over a pixel.
float SquareWave(float s) {
    float w = max(fwidth(s), 1e-4);
    float t = abs(fract(s) - 0.5) * 2.0;
    return smoothstep(0.5 - w, 0.5 + w, t);
}

void main() {
    vec4 base = v_color;
#if TEXTURED
    base *= texture(u_texture, vec3(v_uv, v_layer));
#endif
#if PATTERN == 1
    base.rgb = mix(base.rgb, u_patternColor.rgb,
                   u_patternColor.a * SquareWave(dot(v_worldPosition, vec3(1.0)) * u_patternScale.x));
#elif PATTERN == 2
    base.rgb = mix(base.rgb, u_patternColor.rgb, u_patternColor.a * SquareWave(v_worldPosition.z * u_patternScale.x));
#elif PATTERN == 3
    float a = SquareWave(v_uv.x * u_patternScale.x);
    float b = SquareWave(v_uv.y * u_patternScale.y);
    base.rgb = mix(base.rgb, u_patternColor.rgb, u_patternColor.a * (a + b - 2.0 * a * b));
#elif PATTERN == 4
    float r = length(v_localPosition.xz) * 2.0;
    base.a *= 1.0 - smoothstep(u_patternScale.x, 1.0, r);
#endif
    vec3 rgb = base.rgb;
#if LIT
    float litWeight = v_emission.a;
    vec3 n = normalize(v_normal);
    // Wrapped diffuse: the dark side still shows its shape instead of going flat.
    float wrap = dot(n, -u_lightDirection) * 0.5 + 0.5;
    rgb = mix(base.rgb, base.rgb * (u_ambient + u_lightColor * (wrap * wrap)), litWeight);
#if SPECULAR || RIM
    vec3 toEye = normalize(u_cameraPosition - v_worldPosition);
#endif
#if SPECULAR
    vec3 halfway = normalize(toEye - u_lightDirection);
    rgb += u_lightColor * (litWeight * u_specular * pow(max(dot(n, halfway), 0.0), 24.0));
#endif
#if RIM
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    rgb += u_rim.rgb * (litWeight * u_rim.a * edge * edge * edge);
#endif
#endif
    rgb += v_emission.rgb;
    // Fog towards the sky colour shows depth down the tube; "no fog" is a range beyond reach.
    float d = length(v_worldPosition - u_cameraPosition);
    float visible = clamp((u_fogRange.y - d) / max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0);
    o_color = vec4(mix(u_fogColor, rgb, visible), base.a);
}
)";
}

std::string ShaderSources::MeshDefines(bool lit, bool textured, int pattern, bool specular, bool rim) {
    auto flag = [](const char* name, bool on) {
        return std::string("#define ") + name + (on ? " 1\n" : " 0\n");
    };
    return flag("LIT", lit) + flag("TEXTURED", textured) + "#define PATTERN " + std::to_string(pattern) +
           "\n" + flag("SPECULAR", lit && specular) + flag("RIM", lit && rim);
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

uniform sampler2D u_picture0;
uniform sampler2D u_picture1;
uniform sampler2D u_picture2;
uniform sampler2D u_picture3;
uniform sampler2D u_glyphs;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;

out vec4 o_color;

void main() {
    vec4 c = v_color;
    // The mode is the same on all corners of a quad: 1 glyph, 2 soft disc, 3 plain colour, 4 to 7
    // a picture from the batch's picture slot 0 to 3.
    if (v_mode < 1.5) {
        // Glyph: the atlas holds coverage in its red channel.
        c.a *= texture(u_glyphs, v_uv).r;
    } else if (v_mode < 2.5) {
        // Soft disc for particles.
        float r = length(v_uv * 2.0 - 1.0);
        c.a *= clamp((1.0 - r) * 3.0, 0.0, 1.0);
    } else if (v_mode > 3.5) {
        // Picture: colour times texture.
        if (v_mode < 4.5)
            c *= texture(u_picture0, v_uv);
        else if (v_mode < 5.5)
            c *= texture(u_picture1, v_uv);
        else if (v_mode < 6.5)
            c *= texture(u_picture2, v_uv);
        else
            c *= texture(u_picture3, v_uv);
    }
    // Otherwise a plain colour: nothing sampled.
    if (c.a <= 0.002) discard;
    float d = length(v_worldPosition - u_cameraPosition);
    float visible = clamp((u_fogRange.y - d) / max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0);
    o_color = vec4(mix(u_fogColor, c.rgb, visible), c.a);
}
)";
}

std::string ShaderSources::WithHeader(const char* body, Dialect dialect, const std::string& defines) {
    std::string out = dialect == Dialect::Es300
                          ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                          : "#version 330 core\n";
    out += defines;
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
