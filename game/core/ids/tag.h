// Object tags by which ray casts and contacts recognise what they touched.
#pragma once

// Gathers the tag strings in one place, so that the code that sets a tag and the code that tests
// it can share a spelling. The text often differs from the constant's name, as with RES.
class Tag {
public:
    static constexpr const char* RES = "Resource";
    static constexpr const char* STCT = "Structure";
    // Not equal to STCT, so an equality test for one does not match the other.
    static constexpr const char* STCT_OPEN = "Stct_Open";
    static constexpr const char* GRID = "Grid";
    static constexpr const char* ITEM = "Item";
    static constexpr const char* MONSTER = "Monster";
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* TRASHCAN = "Trashcan";
    static constexpr const char* ORE = "Ore";
    static constexpr const char* TREE = "Tree";
    static constexpr const char* SOIL = "Soil";
    static constexpr const char* BODY = "Body";
    static constexpr const char* BOAT = "Boat";
    static constexpr const char* PLANTATION = "Plantation";
    static constexpr const char* CARROT = "Carrot";
    static constexpr const char* COAL = "Coal";
    static constexpr const char* SPECIAL_BOX = "SpecialBox";
    static constexpr const char* IRON = "Iron";
};
