// Two pictures of one scene compared region by region, for render paths that must look
// the same without matching byte for byte (desktop GL and OpenGL ES, say): the picture is
// cut into a grid and each cell must stay within a tolerance on two measures, its mean
// difference (shading drift) and its share of strongly different pixels (a shape gone).
#pragma once

#include "engine/render/png_image.h"

#include <string>
#include <vector>

struct RegionTolerance {
    double meanDelta = 4.0;      // mean absolute difference per channel, 0-255
    int strongDelta = 64;        // a pixel differs strongly past this in any channel...
    double strongShare = 0.03;   // ...and at most this share of a cell's pixels may
};

struct RegionDifference {
    int column = 0, row = 0;
    double meanDelta = 0.0;
    double strongShare = 0.0;
};

// The cells of a `columns` x `rows` grid where `a` and `b` differ past `tol`; every cell
// when the pictures' sizes differ.
std::vector<RegionDifference> DifferingRegions(const eng::Image& a, const eng::Image& b, int columns, int rows,
                                               const RegionTolerance& tol = {});
// One line per cell, for a failure message.
std::string Describe(const std::vector<RegionDifference>& cells);
