// Facts of the current GL context, and the calls whose form differs on OpenGL ES.
#include "engine/render/gl_context.h"

#include "engine/render/shader_sources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace eng {
namespace {
// Keeps one process-wide record of the GL context, which Probe fills and the other calls read. The
// kind found there decides which shader prefix and which depth range call are used, so Probe has
// to run before shaders are built on ES.
struct Facts {
    GlContext::api kind = GlContext::api::desktop;
    int version = 0;
    std::string renderer;
    bool software = false;
};
Facts& Current() {
    // Built on the first call, so code that runs during static initialisation finds it ready too.
    static Facts f;
    return f;
}
} // namespace

void GlContext::Probe() {
    Facts& f = Current();
    f.kind = epoxy_is_desktop_gl() ? api::desktop : api::es;
    f.version = epoxy_gl_version();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString returns null on failure, and a std::string must not be made from null.
    f.renderer = name ? name : "";
    f.software = IsSoftwareRenderer(f.renderer);
}

GlContext::api GlContext::Api() { return Current().kind; }
int GlContext::Version() { return Current().version; }
const std::string& GlContext::RendererName() { return Current().renderer; }
bool GlContext::SoftwareRaster() { return Current().software; }

bool GlContext::IsSoftwareRenderer(std::string_view rendererName) {
    std::string lower(rendererName);
    // Through unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 5> kSoftware{"llvmpipe", "softpipe", "swrast", "software",
                                                               "swiftshader"};
    // Matches anywhere in the lowered name, so "llvmpipe (LLVM 15.0.6, 256 bits)" counts; entries
    // in the list must be lower case.
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

std::string GlContext::Describe() {
    const Facts& f = Current();
    // 45 becomes "4.5": the quotient is the major number, the remainder the minor.
    std::string v = std::to_string(f.version / 10) + "." + std::to_string(f.version % 10);
    return f.kind == api::es ? "OpenGL ES " + v : "OpenGL " + v + " core";
}

std::string_view GlContext::ShaderHeader() {
    return Es() ? ShaderSources::kEsHeader : ShaderSources::kDesktopHeader;
}

void GlContext::DepthRange(float nearZ, float farZ) {
    if (Es()) glDepthRangef(nearZ, farZ);
    else glDepthRange(nearZ, farZ);
}

} // namespace eng
