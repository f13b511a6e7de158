// What the current GL context is: desktop OpenGL (3.3 core or later) or OpenGL ES (3.0 or
// later, the Android path). The platform backend probes it once its context is current;
// the renderer and the widget toolkit ask it for the shader prefix and for the few calls
// whose form differs between the two. Until a probe it reads as desktop GL. One context
// per process: the probe describes the context the backend made.
//
// Rule for GL code in the engine: use only what both OpenGL 3.3 core and OpenGL ES 3.0
// offer (same entry points, same enums), or go through a helper here. Missing on ES 3.0:
// polygon modes, double-precision calls (glDepthRange, glClearDepth), glMapBuffer (use
// glMapBufferRange), multisampled textures (use multisampled renderbuffers and
// glBlitFramebuffer), GL_MULTISAMPLE enables (ES multisamples whenever the buffer has
// samples), vector texture swizzles (set the four channels one by one), BGRA and
// desktop-only texture formats, timer queries and GL_CLAMP_TO_BORDER. Fences
// (glFenceSync, glClientWaitSync) and instancing (glVertexAttribDivisor,
// glDrawElementsInstanced) have the same form on both.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class GlContext {
public:
    enum class api { desktop, es };

    // Reads the current context's API, version and limits. Call with the context current.
    static void Probe();
    static api Api();
    static bool Es() { return Api() == api::es; }
    // Major * 10 + minor (33, 45, 30, 32); 0 before a probe.
    static int Version();
    // The driver's GL_RENDERER string ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty before a probe.
    static const std::string& RendererName();
    // Whether the context rasterises on the CPU (Mesa's llvmpipe, softpipe or swrast, or a
    // renderer that calls itself software): every sample of every pixel is the CPU's work.
    static bool SoftwareRaster();
    // The rule SoftwareRaster applies to a GL_RENDERER string.
    static bool IsSoftwareRenderer(std::string_view rendererName);
    // "OpenGL 4.5 core" or "OpenGL ES 3.0", for log lines.
    static std::string Describe();

    // Prepended to every shader source by the program builder: "#version 330 core" on
    // desktop GL, "#version 300 es" with explicit default precisions on ES.
    static std::string_view ShaderHeader();

    // glDepthRange on desktop GL, glDepthRangef on ES (desktop 3.3 may lack the float form).
    static void DepthRange(float nearZ, float farZ);
};

} // namespace eng
