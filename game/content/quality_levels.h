// The device tier's three quality grades as the game dresses them: what each spends on
// multisampling, distance models, view and fog distance, the sun's glints and the sea's
// mesh. The top grade looks best; each lower one trades looks for speed.
#pragma once

#include "engine/render/mesh.h"

class QualityLevels {
public:
    struct Level {
        int antiAliasing;   // samples per pixel (0: none)
        float lodScale;     // distance models take over at this many times their share
        float viewDistance; // metres
        float fogScale;     // fog density multiplier
        bool sunDetail;     // glints on the sea, glow around the sun
        // The sea disc: radius, ring spacing at the centre, rings and segments, and the
        // rings across the still water far out (the fog and the horizon's blend, worked
        // out per vertex, follow the distance across them).
        float seaRadius;
        float seaInnerStep;
        int seaRings;
        int seaSegments;
        int seaStillRings;
    };

    static constexpr int TOP = 2;

    // The settings of a grade (clamped to 0..TOP).
    static const Level& Of(int grade);
    // The grade applied last (TOP until one is).
    static int Current();
    // Sets the render quality to `grade` and gives the current world's sea the grade's
    // mesh; logged when the grade changes.
    static void Apply(int grade);
    // The sea disc of a grade, made once.
    static eng::MeshPtr SeaMesh(int grade);
};
