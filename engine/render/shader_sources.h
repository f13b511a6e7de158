// The renderer's shader sources, kept without a #version line so the same text builds
// as desktop GLSL 3.30 core and as GLSL ES 3.00 (Android). Stay inside the common subset:
// explicit float literals, no implicit int-to-float conversion, layout locations only on
// vertex inputs, one fragment output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
};

class ShaderSources {
public:
    // The program builder puts one of these before each stage (GlContext::ShaderHeader).
    // ES has no default float precision in fragment shaders, and its default int precision
    // there is mediump: both are made highp so every stage computes as desktop GL does and
    // a uniform shared by both stages has one precision.
    static constexpr std::string_view kDesktopHeader = "#version 330 core\n";
    static constexpr std::string_view kEsHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

    // Every program the engine builds: the renderer's ("lit", "lit_tex" and their
    // two-sided "lit_2s", "lit_tex_2s"; "sea" and "sea_plain", "sky" and "sky_plain",
    // "colored", "fallback") and the widget toolkit's ("ui").
    static const std::vector<ShaderSource>& All();
    // The named program's sources, or none.
    static const ShaderSource* Find(std::string_view name);
};

} // namespace eng
