// How much of the machine the picture may spend: multisampling, how soon distance models
// take over, how far cameras see and how soon fog closes in. One set for the program,
// kept across scenes; the game sets it from the device's quality grade.
#pragma once

namespace eng {

struct RenderQuality {
    // Samples per pixel of the multisampled frame (0 or 1: none). Asked of the driver
    // each frame; one it does not offer falls back to what it has, logged once.
    int antiAliasing = 0;
    // Multiplies every renderer's lodScreenSize: above 1 the distance models take over
    // nearer.
    float lodScale = 1.0f;
    // No camera draws farther than this (world units); the sea fades into the horizon
    // colour before it.
    float viewDistance = 2000.0f;
    // Multiplies the fog density: above 1 the fog closes in sooner.
    float fogScale = 1.0f;
    // Sun glints on the sea and the glow around the sun in the sky.
    bool sunDetail = true;

    static RenderQuality& Get();
};

} // namespace eng
