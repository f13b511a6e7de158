// A cell coordinate of the raft grids: level (or layer), column and row.
#pragma once

#include <string>

// Value record. In the floor grid x is the level (2 x layer floor, 2 x layer + 1
// standing), y the column along world x (world x = y - 32) and z the row along world z
// (world z = z - 32). The wall grid reuses the record with its own meaning (WallStore).
class CoOrds {
public:
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr CoOrds() = default;
    constexpr CoOrds(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    constexpr bool Equals(const CoOrds& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator==(const CoOrds& o) const { return Equals(o); }
    constexpr CoOrds operator+(const CoOrds& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr CoOrds operator-(const CoOrds& o) const { return {x - o.x, y - o.y, z - o.z}; }

    // "Coordinate: (x, y, z)".
    std::string ToString() const;
};
