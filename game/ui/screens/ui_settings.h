// Settings: the sound and music switches, language, volumes, mouse sensitivity and
// invert-Y, text size, field of view, UI scale, frame cap and fullscreen, and the way to
// the key-bindings screen. Each change is stored at once.
#pragma once

#include "game/ui/screens/settings_store.h"
#include "game/ui/screens/ui_screen.h"

#include <functional>
#include <vector>

class UISettings : public UIScreen {
public:
    static UISettings* Open(eng::World& w, eng::GameObject* parent);
    void OnBtnSoundClick();
    void OnBtnMusicClick();
    void OnBtnCloseClick();
    void OnBtnKeyBindingsClick();
    bool OnBack() override {
        OnBtnCloseClick();
        return true;
    }
    // Steps one row by `dir` (-1 or +1): the arrows' and the scripts' way in.
    void Step(const std::string& row, int dir);
    void Refresh();

    eng::GameObject *Sound = nullptr, *Music = nullptr, *BanSound = nullptr, *BanMusic = nullptr;
    static constexpr const char* OPEN = "JM_zanTingJieMian";
    static constexpr const char* CLOSE = "JM_jinZhiDi";

private:
    struct Row {
        std::string name;
        eng::UILabel* value;
    };
    std::vector<Row> mRows;
    void AddRow(const std::string& name, const std::string& textId, float y, float x);
};
