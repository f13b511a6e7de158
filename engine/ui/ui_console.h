// The in-window developer console: the backquote key opens and closes it; it has an
// input line, a history (up and down keys) and the last lines of output. It also
// registers the console commands `timescale X` and `scene NAME`. One console object is
// kept across scene loads.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <vector>

namespace eng {

class UILabel;

class UIConsole : public Component {
public:
    // Registers the commands and makes the console object (once per program).
    static void Install();
    static UIConsole* instance();

    bool open() const { return mOpen; }
    void SetOpen(bool on);
    const std::string& input() const { return mInput; }
    const std::vector<std::string>& output() const { return mOutput; }
    // Text typed while the console is open (UTF-8; the UI camera's text events); keys by
    // name (its key events) for opening, closing, editing, submitting and the history.
    void TypeText(const std::string& utf8);
    void OnKey(const std::string& name, bool down);

    void Awake() override;
    void OnDestroy() override;

private:
    void Submit();
    void Refresh();

    bool mOpen = false;
    std::string mInput;
    std::vector<std::string> mOutput;
    std::vector<std::string> mHistory;
    int mHistoryAt = -1;
    int mKeyToken = 0;
    int mTextToken = 0;
    UILabel* mInputLabel = nullptr;
    UILabel* mOutputLabel = nullptr;
};

} // namespace eng
