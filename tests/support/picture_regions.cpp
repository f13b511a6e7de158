// Region-by-region picture comparison.
#include "support/picture_regions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Measures each grid cell on the first three channels of its pixels and keeps the cells that
// exceed either tolerance, row by row; Describe then turns that list into text, empty when no cell
// differs.
std::vector<RegionDifference> DifferingRegions(const eng::Image& a, const eng::Image& b, int columns, int rows,
                                               const RegionTolerance& tol) {
    std::vector<RegionDifference> out;
    const bool sameSize = a.width == b.width && a.height == b.height && a.width > 0 && a.height > 0;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            // Starts at the largest possible difference, which stands when the sizes differ or a
            // picture is empty and no pixels can be compared.
            RegionDifference d{col, row, 255.0, 1.0};
            if (sameSize) {
                // Multiplying before dividing leaves no gaps or overlaps: width 10 in 3 columns
                // gives 0-3, 3-6 and 6-10, each end exclusive.
                const int x0 = a.width * col / columns, x1 = a.width * (col + 1) / columns;
                const int y0 = a.height * row / rows, y1 = a.height * (row + 1) / rows;
                long sum = 0, strong = 0, pixels = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x, ++pixels) {
                        const std::uint8_t* p = a.Pixel(x, y);
                        const std::uint8_t* q = b.Pixel(x, y);
                        int most = 0;
                        for (int c = 0; c < 3; ++c) {
                            const int delta = std::abs(p[c] - q[c]);
                            sum += delta;
                            most = std::max(most, delta);
                        }
                        // The largest channel difference decides, so a pixel counts once; at the
                        // default limit 64 is not strong, 65 is.
                        strong += most > tol.strongDelta;
                    }
                // A grid finer than the picture has cells without pixels; skipping them avoids
                // dividing by zero.
                if (pixels == 0) continue;
                d.meanDelta = static_cast<double>(sum) / (3.0 * static_cast<double>(pixels));
                d.strongShare = static_cast<double>(strong) / static_cast<double>(pixels);
            }
            if (d.meanDelta > tol.meanDelta || d.strongShare > tol.strongShare) out.push_back(d);
        }
    return out;
}

std::string Describe(const std::vector<RegionDifference>& cells) {
    std::string s;
    char line[96];
    for (const RegionDifference& d : cells) {
        std::snprintf(line, sizeof line, "cell (%d, %d): mean difference %.1f, %.1f%% of pixels far off\n", d.column,
                      d.row, d.meanDelta, d.strongShare * 100.0);
        s += line;
    }
    return s;
}
