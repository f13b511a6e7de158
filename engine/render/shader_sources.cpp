// Shader sources of the renderer (lit surfaces, sea, sky dome, coloured ribbons and the
// magenta fallback) and of the widget toolkit. What changes slowly across a surface
// (light, fog, the sea's colour and the sky's gradient) is worked out per vertex and
// reaches the fragment stage folded into one colour; per pixel are only the texture,
// the sun's glints on the water and its glow in the sky.
#include "engine/render/shader_sources.h"

namespace eng {
namespace {

// Vertex layout shared by the instanced programs: mesh attributes 0-3, the per-instance
// model matrix as four columns in 4-7.
constexpr const char* kInstancedInputs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
)";

constexpr const char* kFogAndLight = R"(
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uFogOn;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPos;

// How much of a surface at `worldPos` shows through the fog: 1 near or with fog off.
float FogFactor(vec3 worldPos) {
    if (uFogOn == 0) return 1.0;
    float d = length(worldPos - uCameraPos);
    return clamp(exp(-uFogDensity * d), 0.0, 1.0);
}

vec3 Light(vec3 n) {
    float diffuse = max(dot(n, -uSunDir), 0.0);
    return uAmbient + uSunColor * diffuse;
}
)";

std::string Define(const char* name, bool on) { return std::string("#define ") + name + (on ? " 1\n" : " 0\n"); }

// Lit (or unlit) surfaces, textured or not, one-sided or two-sided. The faces are flat,
// so light and fog are exact per vertex (a directional sun; fog changes little across a
// face). One-sided surfaces never show their back (it is culled): only two-sided
// materials pay for the light of the other side.
ShaderSource Lit(bool textured, bool twoSided) {
    const std::string defines = Define("TEXTURED", textured) + Define("TWO_SIDED", twoSided);
    std::string name = textured ? "lit_tex" : "lit";
    if (twoSided) name += "_2s";
    return {name, defines + kInstancedInputs + kFogAndLight + R"(
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform float uUseVertexColor;
uniform float uLit;
// Colour x light, and the fog: mixed in here, or (textured) split into a factor for the
// texture and the fog's share to add.
out vec4 vColor;
#if TWO_SIDED
out vec4 vBack;
#endif
#if TEXTURED
out vec3 vFogAdd;
out vec2 vUv;
#endif
vec4 Shade(vec4 c, vec3 light, float fog) {
#if TEXTURED
    return vec4(c.rgb * light * fog, c.a);
#else
    return vec4(mix(uFogColor, c.rgb * light, fog), c.a);
#endif
}
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 w = model * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(model) * aNormal);
    vec4 c = uColor * mix(vec4(1.0), aColor, uUseVertexColor);
    float facing = dot(n, -uSunDir);
    float fog = FogFactor(w.xyz);
    vColor = Shade(c, mix(vec3(1.0), uAmbient + uSunColor * max(facing, 0.0), uLit), fog);
#if TWO_SIDED
    vBack = Shade(c, mix(vec3(1.0), uAmbient + uSunColor * max(-facing, 0.0), uLit), fog);
#endif
#if TEXTURED
    vFogAdd = uFogColor * (1.0 - fog);
    vUv = aUv;
#endif
    gl_Position = uViewProj * w;
}
)",
            defines + R"(
in vec4 vColor;
#if TWO_SIDED
in vec4 vBack;
#endif
#if TEXTURED
in vec3 vFogAdd;
in vec2 vUv;
uniform sampler2D uTex;
#endif
out vec4 fragColor;
void main() {
#if TWO_SIDED
    vec4 c = gl_FrontFacing ? vColor : vBack;
#else
    vec4 c = vColor;
#endif
#if TEXTURED
    vec4 t = texture(uTex, vUv);
    fragColor = vec4(c.rgb * t.rgb + vFogAdd, c.a * t.a);
#else
    fragColor = c;
#endif
}
)"};
}

// The sea: three travelling sine waves in world space (moving the disc never moves the
// water), coloured per vertex (deep or shallow by the view's angle, lit, turning into the
// horizon at grazing angles and far out, fogged); with the sun's detail a glint per pixel.
ShaderSource Sea(bool sunDetail) {
    const std::string defines = Define("SUN_DETAIL", sunDetail);
    return {sunDetail ? "sea" : "sea_plain", defines + kInstancedInputs + kFogAndLight + R"(
uniform mat4 uViewProj;
uniform float uTime;
uniform float uWaveHeight;
uniform vec3 uDeep;
uniform vec3 uShallow;
uniform vec3 uHorizon;
uniform vec2 uHorizonFade; // distances over which the water turns into the horizon
uniform float uSunIntensity;
out vec3 vColor;
#if SUN_DETAIL
out vec3 vNormal;
out vec3 vHalf;
out float vGlint; // the glint's strength here: less far out and in the fog
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 w = model * vec4(aPos, 1.0);
    vec3 centre = aModel3.xyz;
    float fade = clamp(1.0 - length(w.xz - centre.xz) / 160.0, 0.0, 1.0);
    vec2 p = w.xz;
    vec2 d1 = vec2(0.8, 0.6);
    vec2 d2 = vec2(-0.4, 0.9);
    vec2 d3 = vec2(0.95, -0.3);
    float k1 = 0.55;
    float k2 = 0.9;
    float k3 = 1.7;
    float a1 = uWaveHeight;
    float a2 = uWaveHeight * 0.5;
    float a3 = uWaveHeight * 0.25;
    float ph1 = dot(d1, p) * k1 + uTime * 1.1;
    float ph2 = dot(d2, p) * k2 + uTime * 1.6;
    float ph3 = dot(d3, p) * k3 + uTime * 2.3;
    w.y += (a1 * sin(ph1) + a2 * sin(ph2) + a3 * sin(ph3)) * fade;
    vec2 grad = (d1 * (a1 * k1 * cos(ph1)) + d2 * (a2 * k2 * cos(ph2)) + d3 * (a3 * k3 * cos(ph3))) * fade;
    vec3 n = normalize(vec3(-grad.x, 1.0, -grad.y));

    vec3 toCamera = uCameraPos - w.xyz;
    float dist = length(toCamera);
    vec3 v = toCamera / max(dist, 0.0001);
    float facing = max(dot(n, v), 0.0);
    float fresnel = pow(1.0 - facing, 3.0);
    vec3 rgb = mix(uDeep, uShallow, 0.25 + 0.5 * (1.0 - facing)) * Light(n);
    rgb = mix(rgb, uHorizon, fresnel * 0.6);
    float far = smoothstep(uHorizonFade.x, uHorizonFade.y, dist);
    rgb = mix(rgb, uHorizon, far);
    float fog = FogFactor(w.xyz);
    vColor = mix(uFogColor, rgb, fog);
#if SUN_DETAIL
    vNormal = n;
    vHalf = normalize(v - uSunDir);
    vGlint = 0.6 * uSunIntensity * (1.0 - far) * fog;
#endif
    gl_Position = uViewProj * w;
}
)",
            defines + R"(
in vec3 vColor;
#if SUN_DETAIL
in vec3 vNormal;
in vec3 vHalf;
in float vGlint;
uniform vec3 uSunColor;
#endif
out vec4 fragColor;
void main() {
    vec3 rgb = vColor;
#if SUN_DETAIL
    float s = max(dot(normalize(vNormal), normalize(vHalf)), 0.0);
    rgb += uSunColor * (pow(s, 80.0) * vGlint);
#endif
    fragColor = vec4(rgb, 1.0);
}
)"};
}

// The sky dome around the camera: the gradient from the zenith to the horizon and below
// it per vertex (the dome's rings crowd at the horizon, where it changes fastest); with
// the sun's detail its disc and glow per pixel.
ShaderSource Sky(bool sunDetail) {
    const std::string defines = Define("SUN_DETAIL", sunDetail);
    return {sunDetail ? "sky" : "sky_plain", defines + R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uViewRotProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec3 vColor;
#if SUN_DETAIL
out vec3 vDir;
#endif
void main() {
    vec3 d = normalize(aPos);
    if (d.y >= 0.0) vColor = mix(uHorizon, uTop, pow(d.y, 0.45));
    else vColor = mix(uHorizon, uBottom, pow(-d.y, 0.35));
#if SUN_DETAIL
    vDir = aPos;
#endif
    vec4 p = uViewRotProj * vec4(aPos, 1.0);
    gl_Position = p.xyww;
}
)",
            defines + R"(
in vec3 vColor;
#if SUN_DETAIL
in vec3 vDir;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSunGlow;
#endif
out vec4 fragColor;
void main() {
    vec3 rgb = vColor;
#if SUN_DETAIL
    float s = max(dot(normalize(vDir), -uSunDir), 0.0);
    // s^12 and s^400 from one logarithm: the glow and the disc.
    float l = log2(max(s, 1e-6));
    rgb += uSunColor * uSunGlow * (exp2(400.0 * l) * 2.0 + exp2(12.0 * l) * 0.25);
#endif
    fragColor = vec4(rgb, 1.0);
}
)"};
}

std::vector<ShaderSource> Build() {
    std::vector<ShaderSource> all;
    for (bool twoSided : {false, true})
        for (bool textured : {false, true}) all.push_back(Lit(textured, twoSided));
    // The sea and the sky come plain too, without the sun's glints and glow, for the
    // lower quality grades.
    for (bool detail : {true, false}) {
        all.push_back(Sea(detail));
        all.push_back(Sky(detail));
    }

    // Ribbons, particles and decals: fogged per vertex.
    all.push_back({"colored", std::string(kFogAndLight) + R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = vec4(mix(uFogColor, aColor.rgb, FogFactor(aPos)), aColor.a);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)",
                   R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)"});

    // The widget toolkit's program: textured, vertex-coloured triangles in UI units.
    all.push_back({"ui", R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)",
                   R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)"});

    all.push_back({"fallback", std::string(kInstancedInputs) + R"(
uniform mat4 uViewProj;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uViewProj * (model * vec4(aPos, 1.0));
}
)",
                   R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0, 0.0, 1.0, 1.0);
}
)"});
    return all;
}

} // namespace

const std::vector<ShaderSource>& ShaderSources::All() {
    static const std::vector<ShaderSource> all = Build();
    return all;
}

const ShaderSource* ShaderSources::Find(std::string_view name) {
    for (const ShaderSource& s : All())
        if (s.name == name) return &s;
    return nullptr;
}

} // namespace eng
