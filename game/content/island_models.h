// Models of the islands: trees, rocks (plain, iron and coal), soil piles, carrot plants,
// the wolf and the bear, the pickaxe in hand, and the boats moored off the beaches, each
// registered as a template ("Island/…") with its tag and collider.
#pragma once

#include <string>
#include <vector>

class IslandModels {
public:
    static constexpr const char* TREE = "Island/Tree";
    static constexpr const char* TREE_RICH = "Island/TreeBroad";
    static constexpr const char* TREE_RICHEST = "Island/TreeFruit";
    static constexpr const char* ROCK = "Island/Rock";
    static constexpr const char* IRON = "Island/Iron";
    static constexpr const char* COAL = "Island/Coal";
    static constexpr const char* SOIL = "Island/Soil";
    static constexpr const char* CARROT = "Island/Carrot";
    static constexpr const char* WOLF = "Island/Wolf";
    static constexpr const char* BEAR = "Island/Bear";
    static constexpr const char* PICKAXE = "Tools/Pickaxe";

    static void Register();
    // The moored boats by raft level (the vessels with a "Boat" collider).
    static const std::vector<std::string>& Boats();
};
