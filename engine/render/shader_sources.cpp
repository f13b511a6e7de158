// Shader sources of the renderer (lit surfaces, sea, sky dome, coloured ribbons and the
// magenta fallback).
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

vec3 ApplyFog(vec3 color, vec3 worldPos) {
    return mix(uFogColor, color, FogFactor(worldPos));
}

vec3 Light(vec3 n) {
    float diffuse = max(dot(normalize(n), -uSunDir), 0.0);
    return uAmbient + uSunColor * diffuse;
}
)";

std::vector<ShaderSource> Build() {
    std::vector<ShaderSource> all;
    // "lit" and "lit_tex" share everything but the texture fetch: the software rasteriser
    // runs both sides of a branch, so untextured surfaces must not pay for a sample. The
    // faces are flat, so light and fog are worked out per vertex (exact for a directional
    // sun, and fog changes little across one face); the fragment only picks the side.
    for (bool textured : {false, true}) {
        all.push_back({textured ? "lit_tex" : "lit", std::string(kInstancedInputs) + kFogAndLight + R"(
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform float uUseVertexColor;
uniform float uLit;
out vec4 vColor;
out vec3 vFront;
out vec3 vBack;
out float vFog;
out vec2 vUv;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 w = model * vec4(aPos, 1.0);
    vec3 n = mat3(model) * aNormal;
    vColor = uColor * mix(vec4(1.0), aColor, uUseVertexColor);
    float facing = dot(normalize(n), -uSunDir);
    vFront = mix(vec3(1.0), uAmbient + uSunColor * max(facing, 0.0), uLit);
    vBack = mix(vec3(1.0), uAmbient + uSunColor * max(-facing, 0.0), uLit);
    vFog = FogFactor(w.xyz);
    vUv = aUv;
    gl_Position = uViewProj * w;
}
)",
                       std::string(R"(
in vec4 vColor;
in vec3 vFront;
in vec3 vBack;
in float vFog;
in vec2 vUv;
uniform vec3 uFogColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
)") + (textured ? "    c *= texture(uTex, vUv);\n" : "") +
                           R"(    vec3 rgb = c.rgb * (gl_FrontFacing ? vFront : vBack);
    fragColor = vec4(mix(uFogColor, rgb, vFog), c.a);
}
)"});
    }

    // The sea and the sky come plain too, without the sun's glints and glow, for the
    // lower quality grades.
    for (bool detail : {true, false}) {
    const std::string sunDetail = detail ? "#define SUN_DETAIL 1\n" : "#define SUN_DETAIL 0\n";
    all.push_back({detail ? "sea" : "sea_plain", std::string(kInstancedInputs) + R"(
uniform mat4 uViewProj;
uniform float uTime;
uniform float uWaveHeight;
out vec3 vNormal;
out vec3 vWorld;
out float vCentreDist;
// Three travelling sine waves in world space, so moving the disc never moves the water.
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 w = model * vec4(aPos, 1.0);
    vec3 centre = aModel3.xyz;
    float d = length(w.xz - centre.xz);
    float fade = clamp(1.0 - d / 160.0, 0.0, 1.0);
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
    float h = (a1 * sin(ph1) + a2 * sin(ph2) + a3 * sin(ph3)) * fade;
    vec2 grad = (d1 * (a1 * k1 * cos(ph1)) + d2 * (a2 * k2 * cos(ph2)) + d3 * (a3 * k3 * cos(ph3))) * fade;
    w.y += h;
    vWorld = w.xyz;
    vNormal = normalize(vec3(-grad.x, 1.0, -grad.y));
    vCentreDist = d;
    gl_Position = uViewProj * w;
}
)",
                   sunDetail + kFogAndLight + R"(
in vec3 vNormal;
in vec3 vWorld;
in float vCentreDist;
uniform vec3 uDeep;
uniform vec3 uShallow;
uniform vec3 uHorizon;
uniform float uSunIntensity;
uniform vec2 uHorizonFade; // distances over which the water turns into the horizon
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPos - vWorld);
    float facing = max(dot(n, v), 0.0);
    float fresnel = pow(1.0 - facing, 3.0);
    vec3 water = mix(uDeep, uShallow, 0.25 + 0.5 * (1.0 - facing));
    vec3 rgb = water * Light(n);
    rgb = mix(rgb, uHorizon, fresnel * 0.6);
#if SUN_DETAIL
    vec3 h = normalize(v - uSunDir);
    rgb += uSunColor * pow(max(dot(n, h), 0.0), 80.0) * 0.6 * uSunIntensity;
#endif
    float far = smoothstep(uHorizonFade.x, uHorizonFade.y, length(vWorld - uCameraPos));
    rgb = mix(rgb, uHorizon, far);
    fragColor = vec4(ApplyFog(rgb, vWorld), 1.0);
}
)"});

    all.push_back({detail ? "sky" : "sky_plain", R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uViewRotProj;
out vec3 vDir;
void main() {
    vDir = aPos;
    vec4 p = uViewRotProj * vec4(aPos, 1.0);
    gl_Position = p.xyww;
}
)",
                   sunDetail + R"(
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSunGlow;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDir);
    vec3 rgb;
    if (d.y >= 0.0) rgb = mix(uHorizon, uTop, pow(d.y, 0.45));
    else rgb = mix(uHorizon, uBottom, pow(-d.y, 0.35));
#if SUN_DETAIL
    float s = max(dot(d, -uSunDir), 0.0);
    rgb += uSunColor * uSunGlow * (pow(s, 400.0) * 2.0 + pow(s, 12.0) * 0.25);
#endif
    fragColor = vec4(rgb, 1.0);
}
)"});
    }

    all.push_back({"colored", R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)",
                   std::string(kFogAndLight) + R"(
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    fragColor = vec4(ApplyFog(vColor.rgb, vWorld), vColor.a);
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
