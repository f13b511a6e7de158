// The GL renderer: draws every enabled camera of a world (by depth), then the overlay
// passes (the widget toolkit draws there with its own GL). Needs a current GL 3.3 core
// (or ES 3.0) context; headless runs never make one. Identical mesh+material pairs are
// drawn as one instanced call; lines, particles and projector decals share one
// streamed buffer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class World;

class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        long triangles = 0;
        int visibleRenderers = 0;
        int culledRenderers = 0;
        int farRenderers = 0;   // of the visible, drawn with their distance model
        int farGroups = 0;      // merged distance models drawn for their members
        int groupedRenderers = 0; // members left out for their group
        int samples = 0;        // per pixel of the multisampled frame; 0: drawn straight
        double submitMs = 0.0;  // CPU time spent in Render, GL driver calls included
        double prepareMs = 0.0; // of which gathering, culling, sorting and packing instances
    };

    // What the driver offers, found when the renderer starts.
    struct Caps {
        int maxSamples = 0; // multisampling: 0 or 1 for none
        bool fences = true; // sync objects, to bound the frames in flight
        // The driver rasterises on the CPU: multisampling multiplies the whole frame's
        // fragment work, so the frame is drawn without it (one log line says so) unless
        // SALTWAKE_FORCE_MSAA=1 is in the environment.
        bool software = false;
    };
    // Frames the driver may still be drawing when the next one is handed over.
    static constexpr int kFramesInFlight = 2;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Readies the renderer; each program is built the first time something draws with it
    // (a failure is logged by name once and its materials draw with the magenta
    // fallback). False only when even the fallback fails.
    bool Init();
    // Rebuilds one program from the given sources (tools, tests); on failure the log
    // names it and the program falls back to magenta. Returns whether it built.
    bool ReplaceProgram(const std::string& name, const std::string& vertex, const std::string& fragment);
    // Whether the named program works (built now if it was not yet).
    bool ProgramOk(const std::string& name) const;
    // What the renderer uses: the driver's offer, or less while a limit is set.
    const Caps& caps() const;
    // Pretends the driver offers less (tools and tests of the fallbacks; a limit with
    // `software` set pretends a software rasteriser); none: the driver's own again.
    void LimitCaps(const std::optional<Caps>& limit);

    // One frame into the current framebuffer of `width` x `height` pixels. With
    // RenderQuality's antiAliasing the frame is drawn multisampled and resolved into it
    // (not on a software rasteriser, see Caps::software).
    void Render(World& world, int width, int height);
    const Stats& stats() const;
    // Call once a frame after presenting it (the buffer swap): waits until the driver has
    // finished the frame kFramesInFlight back, so frames never pile up in its queue (an
    // offscreen run never waits for a display). Without fences the driver finishes each
    // frame before the next (logged once).
    void EndFrame();
    // Reads the current framebuffer back as RGBA rows from the top.
    std::vector<unsigned char> ReadPixels(int width, int height) const;

    // Overlay passes run after the 3D pass every frame, in the order added, with the
    // viewport set to the whole window and depth testing off. Returns a token.
    using OverlayPass = std::function<void(int width, int height)>;
    static int AddOverlayPass(OverlayPass pass);
    static void RemoveOverlayPass(int token);

    struct Impl;

private:
    std::unique_ptr<Impl> mImpl;
};

} // namespace eng
