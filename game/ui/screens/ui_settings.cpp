// Settings screen.
#include "game/ui/screens/ui_settings.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/audio/music_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/controls/control_settings.h"
#include "game/platform/quill_pref.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/texts.h"
#include "game/ui/ui_key_bindings.h"

#include <cmath>
#include <cstdio>

namespace {
// Builds the settings screen as two columns of rows, each with a caption, a down button, a value
// and an up button. The row's name ties it all together: AddRow hands it to the buttons, Step
// picks the setting to change by it, and Refresh picks the text to show. Step edits a copy of the
// stored values, writes it back through SettingsStore::Set and refreshes, so the screen shows what
// was really stored. Language, text size and the sound and music switches are kept outside that
// store.
std::string OneDecimal(float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}
} // namespace

UISettings* UISettings::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UISettings");
    auto* s = g->AddComponent<UISettings>();
    s->Setup("settings", 60, true, true);
    eng::GameObject* box = s->MakeBox({640, 460});
    s->AddText("Title", box, "settings.title", {0, -205}, {400, 36}, 26);
    s->Sound = s->AddButton("BtnSound", box, "settings.sound_on", {-150, -160}, {200, 36}, [s] { s->OnBtnSoundClick(); });
    // A red square on the button, shown by Refresh while sound is off.
    s->BanSound = hud::Make(w, "BanSound", s->Sound, {-86, 0});
    hud::Sprite(s->BanSound, "solid", {16, 16}, 6)->SetColor({1, 0.3f, 0.3f, 1});
    s->Music = s->AddButton("BtnMusic", box, "settings.music_on", {150, -160}, {200, 36}, [s] { s->OnBtnMusicClick(); });
    s->BanMusic = hud::Make(w, "BanMusic", s->Music, {-86, 0});
    hud::Sprite(s->BanMusic, "solid", {16, 16}, 6)->SetColor({1, 0.3f, 0.3f, 1});
    // These names must match the strings tested in Step and Refresh; a row with an unknown name
    // would show no value and change nothing.
    const char* left[] = {"Lang", "Master", "MusicVolume", "SoundVolume", "Sensitivity", "TextSize"};
    const char* leftIds[] = {"settings.lang", "settings.master", "settings.music", "settings.sound", "settings.sensitivity",
                             "settings.text_size"};
    const char* right[] = {"InvertY", "Fov", "UIScale", "FrameCap", "Fullscreen"};
    const char* rightIds[] = {"settings.invert_y", "settings.fov", "settings.ui_scale", "settings.frame_cap",
                              "settings.fullscreen"};
    // Rows are 46 apart: row 0 lies at -110 and row 5 at 120, clear of the close button at 196.
    const auto rowY = [](int i) { return -110.0f + 46.0f * static_cast<float>(i); };
    // The loop counts are written by hand, so a new row needs its name, its text id and a higher
    // count here.
    for (int i = 0; i < 6; ++i) s->AddRow(left[i], leftIds[i], rowY(i), -160);
    for (int i = 0; i < 5; ++i) s->AddRow(right[i], rightIds[i], rowY(i), 160);
    // The right column's last row: the key-bindings screen.
    s->AddButton("BtnKeyBindings", box, "settings.key_bindings", {160, rowY(5)}, {270, 36},
                 [s] { s->OnBtnKeyBindingsClick(); });
    s->AddButton("BtnClose", box, "screen.close", {0, 196}, {160, 40}, [s] { s->OnBtnCloseClick(); });
    // Comes after the rows are added, as it fills the value labels listed in mRows.
    s->Refresh();
    return s;
}

// Lays a row out around x: for x = 160 the caption is centred at 90, down at 190, the value at 245
// and up at 300. The up button then ends at 317, just inside the box's half width of 320.
void UISettings::AddRow(const std::string& name, const std::string& textId, float y, float x) {
    eng::GameObject* box = this->box();
    auto* t = AddText("Row" + name, box, textId, {x - 70, y}, {150, 30}, 16);
    (void)t;
    // The lambda keeps its own copy of name, since the parameter is gone by the time of a tap. The
    // empty text id leaves the face blank for the separate, larger text added over it.
    AddButton("Btn" + name + "Down", box, "", {x + 30, y}, {34, 34}, [this, name] { Step(name, -1); });
    AddText("Btn" + name + "DownText", box, "settings.less", {x + 30, y}, {30, 30}, 20);
    eng::UILabel* value = AddLabel("Label" + name, box, {x + 85, y}, {70, 30}, 16);
    AddButton("Btn" + name + "Up", box, "", {x + 140, y}, {34, 34}, [this, name] { Step(name, 1); });
    AddText("Btn" + name + "UpText", box, "settings.more", {x + 140, y}, {30, 30}, 20);
    mRows.push_back({name, value});
}

void UISettings::Step(const std::string& row, int dir) {
    // A copy, so the store stays unchanged until Set takes all the values together.
    SettingsStore::Values v = SettingsStore::Get();
    const float d = static_cast<float>(dir);
    if (row == "Lang") {
        // With two languages, either button switches to the other one.
        Texts::SetLanguage(Texts::Language() == Texts::lang::zh ? Texts::lang::en : Texts::lang::zh, true);
    } else if (row == "Master") {
        // Rounding to tenths stops float error from building up over many taps: 0.7 + 0.1 becomes
        // 8 / 10. A step past the end, such as 1.1, is left to Set to clamp.
        v.master = std::round((v.master + 0.1f * d) * 10.0f) / 10.0f;
    } else if (row == "MusicVolume") {
        v.music = std::round((v.music + 0.1f * d) * 10.0f) / 10.0f;
    } else if (row == "SoundVolume") {
        v.sound = std::round((v.sound + 0.1f * d) * 10.0f) / 10.0f;
    } else if (row == "Sensitivity") {
        v.sensitivity = std::round((v.sensitivity + 0.1f * d) * 10.0f) / 10.0f;
    } else if (row == "InvertY") {
        // Both buttons flip the switch; dir is not used.
        v.invertY = !v.invertY;
    } else if (row == "Fov") {
        // At 60, a step down asks for 55 and Set brings it back to 60.
        v.fov += 5 * dir;
    } else if (row == "UIScale") {
        // Auto, then 0.75 .. 2 by quarters.
        if (v.uiScale == 0.0f) v.uiScale = dir > 0 ? 1.0f : 0.0f;
        else {
            v.uiScale += 0.25f * d;
            // Below the lowest scale comes auto: 0.75 - 0.25 = 0.5 turns into 0. Quarters are
            // exact in a float, so the comparisons with 0 and 0.75 hold.
            if (v.uiScale < 0.75f) v.uiScale = 0.0f;
        }
        // Capped before Set, so a tap at the top is not logged as out of range.
        if (v.uiScale > 2.0f) v.uiScale = 2.0f;
    } else if (row == "FrameCap") {
        // Goes forward through the cycle whichever button was tapped.
        v.frameCap = SettingsStore::NextFrameCap(v.frameCap);
    } else if (row == "Fullscreen") {
        v.fullscreen = !v.fullscreen;
    } else if (row == "TextSize") {
        // Its own setting, applied to every label at once.
        ControlSettings::SetTextSize(ControlSettings::TextSize() + 10 * dir);
    }
    // Runs for the language and text size rows too, with the values unchanged.
    SettingsStore::Set(v);
    Refresh();
}

void UISettings::Refresh() {
    // Read again from the store, so a clamped step shows the stored value and not the one asked
    // for.
    const SettingsStore::Values& v = SettingsStore::Get();
    for (Row& r : mRows) {
        std::string text;
        // The language's name comes from the text table itself, so it follows the language just
        // chosen.
        if (r.name == "Lang") text = Texts::Get("settings.lang_name");
        else if (r.name == "Master") text = SettingsStore::Percent(v.master);
        else if (r.name == "MusicVolume") text = SettingsStore::Percent(v.music);
        else if (r.name == "SoundVolume") text = SettingsStore::Percent(v.sound);
        else if (r.name == "Sensitivity") text = OneDecimal(v.sensitivity);
        else if (r.name == "InvertY") text = Texts::Get(v.invertY ? "settings.on" : "settings.off");
        else if (r.name == "Fov") text = std::to_string(v.fov);
        else if (r.name == "UIScale") text = v.uiScale == 0.0f ? Texts::Get("settings.auto") : OneDecimal(v.uiScale);
        else if (r.name == "FrameCap") text = v.frameCap == 0 ? Texts::Get("settings.unlimited") : std::to_string(v.frameCap);
        else if (r.name == "Fullscreen") text = Texts::Get(v.fullscreen ? "settings.on" : "settings.off");
        else if (r.name == "TextSize") text = std::to_string(ControlSettings::TextSize()) + "%";
        // A name that no branch matches leaves the value blank.
        r.value->SetText(text);
    }
    // These switches are separate from the volume rows: turning sound off leaves its percentage as
    // it was.
    const bool sound = QuillPref::IsSoundOn(), music = QuillPref::IsMusicOn();
    hud::SetVisible(BanSound, !sound);
    hud::SetVisible(BanMusic, !music);
    // Blue while on, the same colour AddButton gives, and grey while off.
    Sound->GetComponent<eng::UISprite>()->SetColor(sound ? eng::UIColor{0.22f, 0.5f, 0.62f, 1} : eng::UIColor{0.35f, 0.35f, 0.38f, 1});
    Music->GetComponent<eng::UISprite>()->SetColor(music ? eng::UIColor{0.22f, 0.5f, 0.62f, 1} : eng::UIColor{0.35f, 0.35f, 0.38f, 1});
}

void UISettings::OnBtnSoundClick() {
    QuillPref::SetSoundOn(!QuillPref::IsSoundOn());
    // Checked after the flip, so it mutes on the way to off. Turning sound on starts nothing here,
    // unlike music, which calls MusicOn.
    if (!QuillPref::IsSoundOn()) SoundManager::Mute();
    Refresh();
}

void UISettings::OnBtnMusicClick() {
    QuillPref::SetMusicOn(!QuillPref::IsMusicOn());
    if (QuillPref::IsMusicOn()) MusicManager::MusicOn();
    else MusicManager::Mute();
    Refresh();
}

void UISettings::OnBtnCloseClick() { Close(); }

// Settings is not closed here, so it is still open behind the key bindings.
void UISettings::OnBtnKeyBindingsClick() { UIKeyBindings::Open(world()); }
