// The in-window developer console: the backquote key opens and closes it; it has an
// input line, a history (up and down keys) and a scroll-back of output lines, wrapped
// to the panel and clipped to it; PageUp and PageDown scroll through them. The panel
// spans the window's width at every aspect ratio. It also registers the console
// commands `timescale X` and `scene NAME`. One console object is kept across scene loads.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <vector>

namespace eng {

class UILabel;
class UIPanel;
class UISprite;

class UIConsole : public Component {
public:
    // Output lines kept for scrolling back; older ones are dropped.
    static constexpr std::size_t kScrollback = 500;
    static constexpr int kOutputFontSize = 16;

    // Registers the commands and makes the console object (once per program).
    static void Install();
    static UIConsole* instance();

    bool open() const { return mOpen; }
    void SetOpen(bool on);
    const std::string& input() const { return mInput; }
    // Every output line kept (commands and replies, one entry per line), oldest first.
    const std::vector<std::string>& output() const { return mOutput; }
    // The lines on show, wrapped to the panel, oldest first; at most pageLines().
    const std::vector<std::string>& shownLines() const { return mShown; }
    // How many wrapped lines the view is scrolled back from the newest (0: at the end).
    int scroll() const { return mScroll; }
    // Wrapped lines the output box holds.
    int pageLines() const;
    // Width the output is wrapped to, in UI units.
    float textWidth() const;
    // Text typed while the console is open (UTF-8; the UI camera's text events); keys by
    // name (its key events) for opening, closing, editing, submitting, the history and
    // scrolling.
    void TypeText(const std::string& utf8);
    void OnKey(const std::string& name, bool down);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Submit();
    void AddOutput(const std::string& reply);
    void Rewrap();
    std::vector<std::string> Wrap(const std::string& line) const;
    int WrappedCount() const;
    void ScrollBy(int lines);
    void Refresh();

    bool mOpen = false;
    std::string mInput;
    std::vector<std::string> mOutput;
    std::vector<std::vector<std::string>> mWrapped; // per output line, at mWrapWidth
    float mWrapWidth = 0;
    std::vector<std::string> mShown;
    int mScroll = 0;
    std::vector<std::string> mHistory;
    int mHistoryAt = -1;
    int mKeyToken = 0;
    int mTextToken = 0;
    UISprite* mBackground = nullptr;
    UIPanel* mOutputClip = nullptr;
    UILabel* mInputLabel = nullptr;
    UILabel* mOutputLabel = nullptr;
    UILabel* mMoreLabel = nullptr;
};

} // namespace eng
