// Item ids: every item, tool, structure, crop model and creature is named by one int;
// the thousands digit is the family (1 materials, 2 food and drink, 3 tools, 4 raft
// equipment, 5 the raft, 6 building parts, 7 crop growth models, 8 creatures).
#pragma once

class Iid {
public:
    // Materials.
    static constexpr int PLANK = 1001;
    static constexpr int SCRAP = 1002;
    static constexpr int THATCH = 1003;
    static constexpr int STONE = 1004;
    static constexpr int COAL = 1005;
    static constexpr int SOIL = 1006;
    static constexpr int NAIL = 1007;
    static constexpr int CUP = 1008;
    static constexpr int IRON = 1009;
    static constexpr int ROPE = 1010;

    // Food, drink, seeds and medicine.
    static constexpr int SWATER = 2000; // sea water
    static constexpr int WATER = 2001;
    static constexpr int CPOTATO = 2002;
    static constexpr int FISH = 2003;
    static constexpr int CFISH = 2004;
    static constexpr int MEAT = 2005;
    static constexpr int CMEAT = 2006;
    static constexpr int CARROT = 2009;
    static constexpr int SEED_CARROT = 2010;
    static constexpr int POTATO = 2011;
    static constexpr int SEED_COCO = 2012;
    static constexpr int SQUID = 2013;
    static constexpr int CSQUID = 2014;
    static constexpr int BANDAGE = 2015;
    static constexpr int FIRST_AID = 2016;
    static constexpr int EMPTY_BARREL = 2017;

    // Tools.
    static constexpr int HOOK = 3000;
    static constexpr int HAMMER = 3001;
    static constexpr int SPEAR = 3002;
    static constexpr int AXE = 3003;
    static constexpr int FISHING_ROD = 3004;
    static constexpr int PICKAXE = 3005;

    // The raft itself.
    static constexpr int RAFT = 5004;

    // Crop growth models.
    static constexpr int GCOCO = 7000;
    static constexpr int MCOCO = 7001;
    static constexpr int RCOCO = 7002;
    static constexpr int GPOTATO = 7003;
    static constexpr int RPOTATO = 7004;
    static constexpr int GCARROT = 7005;
    static constexpr int RCARROT = 7011;

    // Creatures.
    static constexpr int SHARK = 8000;
    static constexpr int OCTOPUS = 8001;
    static constexpr int WOLF = 8002;
    static constexpr int BEAR = 8003;
};
