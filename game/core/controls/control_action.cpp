// The rebindable actions and their defaults (the game's controls table).
#include "game/core/controls/control_action.h"

#include "engine/input/scancode.h"

namespace {
using eng::InputBinding;
using id = ControlAction::id;
using ctx = ControlAction::context;

// K turns a key's name into a binding and dereferences the result of FromName directly, so a name
// in the table below has to be one that Scancode knows.
InputBinding K(const char* name) { return InputBinding::Key(*eng::Scancode::FromName(name)); }
InputBinding M(eng::MouseButton b) { return InputBinding::Mouse(b); }
} // namespace

// The table is built on the first call and kept for the whole run, so references and pointers to
// its rows stay valid. Rows must stand in the order of the id enum, because Of uses the id as an
// index: a row added in one place only would shift the later ones. E is listed for both use and
// buildTurn, and B for both build and buildLeave, which is allowed because play and build never
// overlap.
const std::vector<ControlAction::Row>& ControlAction::Rows() {
    static const std::vector<Row> kRows = {
        {id::moveForward, "moveForward", ctx::play, {K("w"), K("up")}, "前进", "Walk forward"},
        {id::moveBack, "moveBack", ctx::play, {K("s"), K("down")}, "后退", "Walk back"},
        {id::moveLeft, "moveLeft", ctx::play, {K("a"), K("left")}, "向左", "Walk left"},
        {id::moveRight, "moveRight", ctx::play, {K("d"), K("right")}, "向右", "Walk right"},
        {id::jump, "jump", ctx::play, {K("space")}, "跳跃", "Jump"},
        {id::main, "main", ctx::play, {M(eng::MouseButton::Left)}, "主要动作", "Main action"},
        {id::vice, "vice", ctx::play, {M(eng::MouseButton::Right)}, "次要动作", "Secondary action"},
        {id::use, "use", ctx::play, {K("e")}, "使用", "Use"},
        {id::slot1, "slot1", ctx::play, {K("1")}, "快捷栏 1", "Quick bar 1"},
        {id::slot2, "slot2", ctx::play, {K("2")}, "快捷栏 2", "Quick bar 2"},
        {id::slot3, "slot3", ctx::play, {K("3")}, "快捷栏 3", "Quick bar 3"},
        {id::slot4, "slot4", ctx::play, {K("4")}, "快捷栏 4", "Quick bar 4"},
        {id::slot5, "slot5", ctx::play, {K("5")}, "快捷栏 5", "Quick bar 5"},
        {id::slot6, "slot6", ctx::play, {K("6")}, "快捷栏 6", "Quick bar 6"},
        {id::eat, "eat", ctx::play, {K("f")}, "吃喝", "Eat or drink"},
        {id::bag, "bag", ctx::play, {K("tab")}, "背包", "Bag"},
        {id::crafting, "crafting", ctx::play, {K("c")}, "制作", "Crafting"},
        {id::build, "build", ctx::play, {K("b")}, "建造", "Build mode"},
        {id::legend, "legend", ctx::play, {K("h")}, "按键说明", "Key legend"},
        {id::pause, "pause", ctx::always, {K("escape")}, "暂停 / 返回", "Pause / back"},
        {id::console, "console", ctx::always, {K("grave")}, "控制台", "Console", true},
        {id::fullscreen, "fullscreen", ctx::always, {K("f11")}, "全屏", "Fullscreen", true},
        {id::buildTurn, "buildTurn", ctx::build, {K("r"), K("q"), K("e")}, "旋转", "Turn the piece"},
        {id::buildSettle, "buildSettle", ctx::build, {K("return"), K("kp_enter")}, "放置", "Settle"},
        {id::buildRemove, "buildRemove", ctx::build, {K("delete"), K("backspace")}, "拆除", "Remove"},
        {id::buildLeave, "buildLeave", ctx::build, {K("b")}, "离开建造", "Leave build mode"},
    };
    return kRows;
}

// The id's number is the row's index: jump is 4, the fifth row. Count is one past the last row and
// must not be passed.
const ControlAction::Row& ControlAction::Of(id action) { return Rows()[static_cast<std::size_t>(action)]; }

// Compares the text of each key in turn, with case: "jump" finds its row, "Jump" gives nullptr.
// Callers test the result before using it.
const ControlAction::Row* ControlAction::Find(const std::string& key) {
    for (const Row& r : Rows())
        if (key == r.key) return &r;
    return nullptr;
}
