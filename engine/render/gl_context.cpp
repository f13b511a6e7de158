// Facts of the current GL context, and the calls whose form differs on OpenGL ES.
#include "engine/render/gl_context.h"

#include "engine/render/shader_sources.h"

#include <epoxy/gl.h>

namespace eng {
namespace {
struct Facts {
    GlContext::api kind = GlContext::api::desktop;
    int version = 0;
};
Facts& Current() {
    static Facts f;
    return f;
}
} // namespace

void GlContext::Probe() {
    Facts& f = Current();
    f.kind = epoxy_is_desktop_gl() ? api::desktop : api::es;
    f.version = epoxy_gl_version();
}

GlContext::api GlContext::Api() { return Current().kind; }
int GlContext::Version() { return Current().version; }

std::string GlContext::Describe() {
    const Facts& f = Current();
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
