// Draws the UI over the 3D picture (GL 3.3 core or ES 3.0): one shader, one streamed vertex buffer,
// one texture per atlas (re-uploaded when the atlas changes). Register Draw as the
// renderer's overlay pass; it must run on the GL thread with a current context.
#pragma once

namespace eng {

class UIBatcher;

class UIGLRenderer {
public:
    // Sets the UI screen size from the drawable size, builds the batches and draws them.
    static void Draw(int width, int height);
    // Draw calls issued by the last Draw.
    static int lastDrawCalls();
    // Frees the GL objects (before the context goes).
    static void Shutdown();
};

} // namespace eng
