// A daily-bonus cell.
#include "game/ui/shop/daily_item.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

void DailyItem::SetTicked() {
    mTicked = true;
    if (eng::UILabel* l = DayNum.get()) eng::GOTools::SetGOVisible(&l->gameObject(), false);
    if (eng::UISprite* t = Tick.get()) {
        t->SetSprite(Sprites, TICK);
        t->SetColor({1, 1, 1, 1});
        eng::GOTools::SetGOVisible(&t->gameObject(), true);
    }
}

void DailyItem::SetCurrent() {
    mCurrent = true;
    if (eng::UISprite* b = Bg.get()) b->SetSprite(Sprites, SELECTED);
    if (eng::UISprite* t = Top.get()) t->SetColor(HIGHLIGHT);
    // The day number is a faint mark behind the picture: it takes the colour, not the strength.
    if (eng::UILabel* l = DayNum.get()) l->SetColor({HIGHLIGHT.r, HIGHLIGHT.g, HIGHLIGHT.b, l->color().a});
    if (eng::UILabel* l = Day.get()) l->SetColor(HIGHLIGHT);
    if (eng::UILabel* l = Num.get()) l->SetColor({1, 1, 1, 1});
}
