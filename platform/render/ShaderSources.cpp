#include "platform/render/ShaderSources.h"

namespace Engine {

// The mesh shaders come in variants by defines (see MeshDefines): LIT, TEXTURED, PATTERN (the
// MaterialPattern value), and on lit surfaces SPECULAR and RIM. The per-pixel work is kept to what
// needs a pixel: the diffuse light is computed per vertex (the meshes are smooth enough that it
// varies linearly across a triangle) and so are the fog's depth and the pattern coordinates, which
// are affine in the position and so exact when interpolated. A pixel then picks its colour from the
// lit colours its pattern mixes, adds the highlight and rim where the material has them, and fogs.
// A rim without a highlight is measured against the depth along the view: how much the surface
// faces the eye (its normal dotted with the way to the eye, which is exact per vertex where the
// normal does not turn across the triangle, as along the tube) over the pixel's depth, which the
// pixel has for free (gl_FragCoord.w). Towards the screen's edges that is a little more than the
// true cosine, so the rim fades there a little sooner; it glows where it matters, down the tube.
// MULTIPLIED is set when a pixel multiplies the lit colour by a picture: emission is then added
// after that, else it is folded into the lit colours per vertex. The panels' shade multiplies the
// lit colour too, but by a mix of 1 and one colour, so per vertex it becomes the change a full
// shade makes and the pixel adds its share of that. Colours travel less the fog
// colour, so the pixel's fog is one multiply-add.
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
uniform vec3 u_cameraPosition;
uniform vec2 u_fogRange;
uniform vec2 u_patternScale;
uniform vec4 u_patternColor;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_fogColor;
uniform vec4 u_rim;

// The surface's colour lit (rgb, less the fog colour unless MULTIPLIED), and its alpha.
out vec3 v_lit;
// The instance's alpha: one value per instance, so nothing to interpolate.
flat out float v_alpha;
#if MIXED
// The pattern's colour lit, less the fog colour; for the panels, what their full shade adds to
// the lit colour.
out vec3 v_litPattern;
#endif
#if MULTIPLIED
// Emission less the fog colour.
flat out vec3 v_emission;
#endif
// How much of the surface shows through the fog, before clamping to 0..1.
out float v_visible;
#if SPECULAR
flat out float v_litWeight;
out vec3 v_normal;
out vec3 v_toEye;
#elif RIM
// The rim's colour times its strength, and the normal dotted with the way to the eye.
flat out vec3 v_rim;
out float v_facing;
#endif
#if TEXTURED
out vec2 v_uv;
flat out float v_layer;
#endif
#if PATTERN == 1 || PATTERN == 2
out float v_pattern;
#elif PATTERN >= 3
out vec2 v_pattern;
#endif

void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    gl_Position = u_viewProjection * world;
    // The fog follows the depth along the view (clip w), which is affine in the position, so it
    // is exact per vertex even on the tube's long triangles.
    v_visible = (u_fogRange.y - gl_Position.w) / max(u_fogRange.y - u_fogRange.x, 0.0001);
    float layer = floor(a_emission.a * 0.5);
    float litWeight = a_emission.a - 2.0 * layer;
    vec3 light = vec3(1.0);
#if LIT
    // Model matrices are translation, rotation and scale: dividing the normal by the squared
    // scale of each axis gives the inverse transpose's direction without inverting a matrix
    // (the long tube is scaled unevenly).
    mat3 m = mat3(a_model);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (a_normal / max(scale2, vec3(1e-8))));
    // Wrapped diffuse: the dark side still shows its shape instead of going flat.
    float wrap = dot(n, -u_lightDirection) * 0.5 + 0.5;
    light = mix(vec3(1.0), u_ambient + u_lightColor * (wrap * wrap), litWeight);
#endif
#if MULTIPLIED
    v_lit = a_color.rgb * light;
    v_emission = a_emission.rgb - u_fogColor;
#else
    v_lit = a_color.rgb * light + a_emission.rgb - u_fogColor;
#endif
    v_alpha = a_color.a;
#if PATTERN == 5
    v_litPattern = a_color.rgb * light * ((u_patternColor.rgb - 1.0) * u_patternColor.a);
#elif MIXED
    v_litPattern = u_patternColor.rgb * light + a_emission.rgb - u_fogColor;
#endif
#if SPECULAR
    v_litWeight = litWeight;
    v_normal = n;
    v_toEye = u_cameraPosition - world.xyz;
#elif RIM
    v_rim = u_rim.rgb * (litWeight * u_rim.a);
    v_facing = dot(n, u_cameraPosition - world.xyz);
#endif
#if TEXTURED
    v_uv = a_uv;
    v_layer = layer;
#endif
#if PATTERN == 1
    v_pattern = dot(world.xyz, vec3(1.0)) * u_patternScale.x;
#elif PATTERN == 2
    v_pattern = world.z * u_patternScale.x;
#elif PATTERN == 3 || PATTERN == 5
    v_pattern = a_uv * u_patternScale;
#elif PATTERN == 4
    v_pattern = a_position.xz * 2.0;
#endif
}
)";
}

const char* ShaderSources::MeshFragment() {
    return R"(
in vec3 v_lit;
flat in float v_alpha;
#if MIXED
in vec3 v_litPattern;
#endif
#if MULTIPLIED
flat in vec3 v_emission;
#endif
in float v_visible;
#if SPECULAR
flat in float v_litWeight;
in vec3 v_normal;
in vec3 v_toEye;
#elif RIM
flat in vec3 v_rim;
in float v_facing;
#endif
#if TEXTURED
in vec2 v_uv;
flat in float v_layer;
#endif
#if PATTERN == 1 || PATTERN == 2
in float v_pattern;
#elif PATTERN >= 3
in vec2 v_pattern;
#endif

// Pictures of one size share an array, so materials that differ only in their picture share a draw.
uniform highp sampler2DArray u_texture;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec4 u_rim;
uniform float u_specular;
uniform vec4 u_patternColor;
uniform vec2 u_patternScale;
uniform vec3 u_fogColor;

out vec4 o_color;

// 1 where s is within width / 2 of a whole number, 0 elsewhere, with edges ramped over a pixel.
// The ramp is anchored at the average (width) rather than at 0.5, so where a period shrinks to a
// pixel or less the ramp flattens to that average, as a mipmapped picture would, instead of
// flickering; for a square wave (width 0.5) the edge is centred as before.
float Pulse(float s, float width) {
    float w = max(fwidth(s), 1e-4);
    float t = abs(fract(s) - 0.5);
    return clamp((t - 0.5 + 0.5 * width) / w + width, 0.0, 1.0);
}

// 1 on one half of each period of s, 0 on the other.
float SquareWave(float s) {
    return Pulse(s, 0.5);
}

void main() {
    vec3 rgb = v_lit;
    float alpha = v_alpha;
#if PATTERN == 1 || PATTERN == 2
    rgb = mix(rgb, v_litPattern, u_patternColor.a * SquareWave(v_pattern));
#elif PATTERN == 3
    float a = SquareWave(v_pattern.x);
    float b = SquareWave(v_pattern.y);
    rgb = mix(rgb, v_litPattern, u_patternColor.a * (a + b - 2.0 * a * b));
#elif PATTERN == 4
    alpha *= 1.0 - smoothstep(u_patternScale.x, 1.0, length(v_pattern));
#elif PATTERN == 5
    // Seams take the pattern colour, every other band the colour halfway to it; where a seam
    // crosses a band, the seam's.
    float seam = Pulse(v_pattern.x, 0.2);
    float band = 0.5 * SquareWave(v_pattern.y);
    rgb += v_litPattern * (seam + band - seam * band);
#endif
#if TEXTURED
    vec4 picture = texture(u_texture, vec3(v_uv, v_layer));
    rgb *= picture.rgb;
    alpha *= picture.a;
#endif
#if MULTIPLIED
    rgb += v_emission;
#endif
#if SPECULAR
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(v_toEye);
    vec3 halfway = normalize(toEye - u_lightDirection);
    rgb += u_lightColor * (v_litWeight * u_specular * pow(max(dot(n, halfway), 0.0), 24.0));
#if RIM
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    rgb += u_rim.rgb * (v_litWeight * u_rim.a * edge * edge * edge);
#endif
#elif RIM
    float edge = clamp(1.0 - v_facing * gl_FragCoord.w, 0.0, 1.0);
    rgb += v_rim * (edge * edge * edge);
#endif
    // Fog towards the sky colour shows depth down the tube; "no fog" is a range beyond reach.
    o_color = vec4(u_fogColor + rgb * clamp(v_visible, 0.0, 1.0), alpha);
}
)";
}

std::string ShaderSources::MeshDefines(bool lit, bool textured, int pattern, bool specular, bool rim) {
    auto flag = [](const char* name, bool on) {
        return std::string("#define ") + name + (on ? " 1\n" : " 0\n");
    };
    return flag("LIT", lit) + flag("TEXTURED", textured) + "#define PATTERN " + std::to_string(pattern) +
           "\n" + flag("SPECULAR", lit && specular) + flag("RIM", lit && rim) +
           "#define MULTIPLIED TEXTURED\n#define MIXED ((PATTERN >= 1 && PATTERN <= 3) || PATTERN == 5)\n";
}

const char* ShaderSources::SpriteVertex() {
    return R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_mode;

uniform mat4 u_viewProjection;
uniform vec2 u_fogRange;

out vec2 v_uv;
out vec4 v_color;
out float v_mode;
// How much shows through the fog, before clamping: by depth along the view, as on meshes.
out float v_visible;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_mode = a_mode;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    v_visible = (u_fogRange.y - gl_Position.w) / max(u_fogRange.y - u_fogRange.x, 0.0001);
}
)";
}

const char* ShaderSources::CompositeVertex() {
    return R"(
out vec2 v_uv;

void main() {
    // Vertices 0, 1, 2 at (-1, -1), (3, -1), (-1, 3): one triangle over the whole screen.
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    v_uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";
}

const char* ShaderSources::CompositeFragment() {
    return R"(
in vec2 v_uv;

uniform sampler2D u_picture;

out vec4 o_color;

void main() {
    o_color = vec4(texture(u_picture, v_uv).rgb, 1.0);
}
)";
}

const char* ShaderSources::SpriteFragment() {
    return R"(
in vec2 v_uv;
in vec4 v_color;
in float v_mode;
in float v_visible;

uniform sampler2D u_picture0;
uniform sampler2D u_picture1;
uniform sampler2D u_picture2;
uniform sampler2D u_picture3;
uniform sampler2D u_glyphs;
uniform vec3 u_fogColor;

out vec4 o_color;

void main() {
    vec4 c = v_color;
    // The mode is the same on all corners of a quad: 1 glyph, 2 soft disc, 3 plain colour, 4 to 7
    // a picture from the batch's picture slot 0 to 3. A software rasteriser runs every branch of
    // a pixel's choice, samples included, so a batch's program has only the samplers its quads
    // use (see SpriteDefines): GLYPHS when it holds text, PICTURES slots.
    if (v_mode < 1.5) {
#if GLYPHS
        // Glyph: the atlas holds coverage in its red channel.
        c.a *= texture(u_glyphs, v_uv).r;
#endif
    } else if (v_mode < 2.5) {
        // Soft disc for particles.
        float r = length(v_uv * 2.0 - 1.0);
        c.a *= clamp((1.0 - r) * 3.0, 0.0, 1.0);
    } else if (v_mode > 3.5) {
        // Picture: colour times texture.
#if PICTURES == 1
        c *= texture(u_picture0, v_uv);
#elif PICTURES == 2
        c *= v_mode < 4.5 ? texture(u_picture0, v_uv) : texture(u_picture1, v_uv);
#elif PICTURES == 3
        if (v_mode < 4.5)
            c *= texture(u_picture0, v_uv);
        else if (v_mode < 5.5)
            c *= texture(u_picture1, v_uv);
        else
            c *= texture(u_picture2, v_uv);
#elif PICTURES == 4
        if (v_mode < 4.5)
            c *= texture(u_picture0, v_uv);
        else if (v_mode < 5.5)
            c *= texture(u_picture1, v_uv);
        else if (v_mode < 6.5)
            c *= texture(u_picture2, v_uv);
        else
            c *= texture(u_picture3, v_uv);
#endif
    }
    // Otherwise a plain colour: nothing sampled.
    if (c.a <= 0.002) discard;
    o_color = vec4(mix(u_fogColor, c.rgb, clamp(v_visible, 0.0, 1.0)), c.a);
}
)";
}

std::string ShaderSources::SpriteDefines(bool glyphs, int pictures) {
    return std::string("#define GLYPHS ") + (glyphs ? "1" : "0") + "\n#define PICTURES " +
           std::to_string(pictures) + "\n";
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
