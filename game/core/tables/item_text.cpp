// Chinese display forms of the item texts and dialog captions shown on screens.
#include "game/core/tables/item_text.h"

#include <array>
#include <utility>

namespace {
using Entry = std::pair<std::string_view, std::string_view>;

// Translates English captions by scanning small constant tables of pairs, with a separate table
// for each kind of caption. The five public methods differ only in the table they hand to Find, so
// a text is translated only if the table of the called method has it. The tables are fixed at
// compile time and a look-up allocates nothing.
constexpr std::array<Entry, 56> kTitles{{
    Entry{"meat", "肉"},
    Entry{"wine barrel", "酒桶"},
    Entry{"fish with potatoes", "土豆鱼"},
    Entry{"iron", "铁"},
    Entry{"hook", "钩"},
    Entry{"Warning !", "警告"},
    Entry{"salt water", "海水"},
    Entry{"raw mackerel", "生鲭"},
    Entry{"cooked potato", "熟马铃薯"},
    Entry{"cooked mackerel", "熟鲭鱼"},
    Entry{"roast meat", "烤肉"},
    Entry{"cooked octopus foot", "煮熟的章鱼脚"},
    Entry{"carrot seed", "胡萝卜籽"},
    Entry{"chowder", "杂烩羹汤"},
    Entry{"drinkable water", "饮用水"},
    Entry{"raw potato", "马铃薯"},
    Entry{"carrot", "胡萝卜"},
    Entry{"octopus foot", "章鱼足"},
    Entry{"plank", "木板"},
    Entry{"scrap", "废品"},
    Entry{"rag", "破布"},
    Entry{"stone", "石头"},
    Entry{"coal", "煤"},
    Entry{"soil", "土壤"},
    Entry{"bandage", "绷带"},
    Entry{"first-aid kit", "急救包"},
    Entry{"hammer", "锤子"},
    Entry{"empty tincan", "空罐头"},
    Entry{"rope", "绳子"},
    Entry{"nail", "钉子"},
    Entry{"fishing rod", "鱼竿"},
    Entry{"water purifier", "净水器"},
    Entry{"spear", "矛"},
    Entry{"cooking station", "烹饪台"},
    Entry{"chest", "箱子"},
    Entry{"item net", "网"},
    Entry{"shipway", "船台"},
    Entry{"furnace", "炉子"},
    Entry{"axe", "斧头"},
    Entry{"pickaxe", "镐"},
    Entry{"simple cropplot", "盆栽草"},
    Entry{"tree cropplot", "盆栽树"},
    Entry{"empty wine barrel", "空酒桶"},
    Entry{"distiller", "蒸馏器"},
    Entry{"cooking pot", "锅"},
    Entry{"palm seed ", "棕榈籽"},
    Entry{"floor", "地板"},
    Entry{"window", "窗户"},
    Entry{"door", "门"},
    Entry{"wall", "墙"},
    Entry{"stairs", "楼梯"},
    Entry{"bed", "床"},
    Entry{"chair", "椅子"},
    Entry{"table", "桌子"},
    Entry{"pillar", "柱子"},
    Entry{"rail", "栏杆"},
}};

// The array size is written out and has to follow the entries: more than 41 would not compile, and
// fewer would leave empty pairs at the end.
constexpr std::array<Entry, 41> kMessages{{
    Entry{"Used to mining.", "用于采矿"},
    Entry{"Can be used to chop down trees.", "可以用来砍树。"},
    Entry{"Used to hold wine", "用来装酒的"},
    Entry{"With balanced nutritious and appealing menus.", "营养均衡，美味可口的菜。"},
    Entry{"A barrel of wine", "一桶酒。"},
    Entry{"Can be forged into advanced tools.", "可以锻造成先进的工具。"},
    Entry{"Put in the material to make wine.", "用它来酿酒。"},
    Entry{"Cooks complex cookings.", "烹饪复杂的食物。"},
    Entry{"A place to plant your seeds.", "一个播种的地方。"},
    Entry{"Used to catch fishes.", "用来捕鱼。"},
    Entry{"Used to catch items floating by.", "用来捕捉飘过的物品。"},
    Entry{"Has enough space to contain one type of tree.", "有足够的空间容纳一种类型的树。"},
    Entry{"Can smelting the iron.", "我可以炼铁。"},
    Entry{"More powerful and easy to fight.", "更强大，更容易战斗。"},
    Entry{"Can deal with emergency.", "能应付紧急情况。"},
    Entry{"Used to gather debris from the ocean.", "用来收集海洋中的碎片。"},
    Entry{"Useful for defending your raft.", "对保护你的木筏很有用。"},
    Entry{"Stores items.", "储存物品。"},
    Entry{"Can hemostasis.", "可以止血。"},
    Entry{"Delicious and healthy.", "美味又健康。"},
    Entry{"Can be cooked.", "可以煮熟。"},
    Entry{"Mixed and delicious.", "混合的，美味的。"},
    Entry{"Can be planted.", "可以栽种。"},
    Entry{"Do you really want to delete this item ?", "是否确实要删除此物品 ?"},
    Entry{"Can be purified to create drinkable water.", "可以被净化成饮用水。"},
    Entry{"A useful resource when crafting.", "手工制作时的有用资源。"},
    Entry{"Can be filled with saltwater.", "可以用盐水填满。"},
    Entry{"Contains a lot of protein.", "含有大量蛋白质。"},
    Entry{"Raw but still edible. Contains more protein if cooked.", "未经烹煮但仍可食用，煮熟后蛋白质含量较高。"},
    Entry{"Can be cooked or planted.", "可以烹饪或种植。"},
    Entry{"Purifies salt water into drinkable water.", "将盐水净化成饮用水。"},
    Entry{"Crafting material.", "制作材料。"},
    Entry{"A pile of soil.", "一堆土。"},
    Entry{"A little stone.", "一块小石头。"},
    Entry{"A simple plank.", "简单的木板。"},
    Entry{"Some metal junk.", "一些金属。"},
    Entry{"Drinkable water.", "饮用水。"},
    Entry{"Requires a big enough crop plot in order for it to grow.", "需要足够大的庄稼地才能生长。"},
    Entry{"Cooks simple cookings.", "烹饪简单的食物。"},
    Entry{"A small piece of coal.", "一小块煤。"},
    Entry{"A solid piece of food.", "一块固体食物。"},
}};

// Each button position has its own table, so a caption used in two positions needs an entry in
// both, as "Split" has here and in kMid. If it is added to one table alone, the other position
// goes on showing it in English.
constexpr std::array<Entry, 3> kLeft{{{"Split", "分裂"}, {"Yes", "是"}, {"No", "否"}}};
constexpr std::array<Entry, 3> kMid{{{"Build", "建造"}, {"Split", "分裂"}, {"Use", "使用"}}};
// "Use" and "No" repeat the wording of kMid and kLeft; change them together, or the same caption
// reads differently from one button to the next.
constexpr std::array<Entry, 4> kRight{{{"Eat", "吃"}, {"Drink", "喝"}, {"Use", "使用"}, {"No", "否"}}};

// N is deduced from the table, so one search serves arrays of different sizes. The scan stops at
// the first equal key; a second entry with the same key would have no effect.
template <std::size_t N>
std::string_view Find(const std::array<Entry, N>& table, std::string_view text) {
    for (const Entry& e : table) {
        // Case, punctuation and spaces all count, so a key must repeat the English text to the
        // letter: "palm seed " with its final space is found, while "palm seed" is not.
        if (e.first == text) return e.second;
    }
    // Handing back the argument keeps an untranslated caption readable instead of blank. This view
    // lives only as long as the caller's string, so the result of a temporary string must not be
    // stored.
    return text;
}
} // namespace

// For example "Warning !" gives "警告", but "Warning!" without the space comes back unchanged.
std::string_view ItemText::Title(std::string_view text) { return Find(kTitles, text); }
std::string_view ItemText::Message(std::string_view text) { return Find(kMessages, text); }
std::string_view ItemText::LeftButton(std::string_view text) { return Find(kLeft, text); }
std::string_view ItemText::MidButton(std::string_view text) { return Find(kMid, text); }
// "Eat" gives "吃" here, while "Build" comes back in English because only kMid has it.
std::string_view ItemText::RightButton(std::string_view text) { return Find(kRight, text); }
