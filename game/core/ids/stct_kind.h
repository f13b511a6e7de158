// One structure kind: how it sits on the grid, which records it keeps, how it is drawn.
#pragma once

struct StctKind {
    // Where its cells are, relative to its standard position (the grid's registration
    // and standard positions follow from it).
    enum class footprint {
        tile,      // 2 x 2 cells on the floor level, on even columns and rows (floor, net)
        shipway,   // 6 x 6 cells on the floor level around a tile
        edge,      // one tile edge in the wall grid
        cell1x1,   // one cell on the standing level
        cell1x2,   // two cells on the standing level, along its facing
        cell2x2,   // 2 x 2 cells on the standing level
        tree2x2,   // 2 x 2 cells on the standing level, with open sky above
        stairs2x3, // 2 x 3 cells on the standing level, on a tile's edge
        bed2x3,    // 2 x 3 cells on the standing level, on any cell
    };
    // The placement rule build mode applies (GridStore::CanSettle).
    enum class rule { floor, net, shipway, wall, cell1x1, cell1x2, cell2x2, tree, stairs };

    int sid;
    const char* name;     // object name; its template is "Stct/" + name
    footprint foot;
    rule place;
    const char* material; // the shared material its models are drawn with
    bool opens;           // the player uses it (tag "Stct_Open")
    bool queue;           // a production queue, saved as No + "queue"
    bool plot;            // a crop plot, saved as No + "plantation"
    bool chest;           // a chest, saved as No + "chest" and No + "tool"

    // Extent of a footprint in the model frame: width along x, depth along z, in units.
    struct Size {
        float width, depth;
    };
    static constexpr Size SizeOf(footprint f) {
        switch (f) {
        case footprint::tile: return {2.0f, 2.0f};
        case footprint::shipway: return {6.0f, 6.0f};
        case footprint::edge: return {2.0f, 0.5f};
        case footprint::cell1x1: return {1.0f, 1.0f};
        case footprint::cell1x2: return {2.0f, 1.0f};
        case footprint::cell2x2:
        case footprint::tree2x2: return {2.0f, 2.0f};
        case footprint::stairs2x3:
        case footprint::bed2x3: return {2.0f, 3.0f};
        }
        return {1.0f, 1.0f};
    }
    // Whether it lies on the floor level (its top at the floor's height) rather than
    // standing on a floor.
    static constexpr bool OnFloorLevel(footprint f) { return f == footprint::tile || f == footprint::shipway; }
};
