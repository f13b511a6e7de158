// Scripted vendor plugin.
#include "game/platform/sdk/scripted_plugin.h"

#include "game/platform/sdk/plugin_inbox.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// Answers an asynchronous query by posting to PluginInbox from inside the call itself: getAndRe
// looks the code up in the inherited mAnswers, and AsyncAnswer turns the comma-separated answer
// into JSON. The base class builds the log lines and hands them to Record.
bool ScriptedPlugin::Send(const std::string& object, const std::string& method, const std::string& text) {
    return PluginInbox::Post(object, method, text);
}

void ScriptedPlugin::getAndRe(const std::string& code, const std::string& a, const std::string& b) {
    StandInPlugin::getAndRe(code, a, b);
    // Checked with count first, because operator[] would insert an empty answer for an unset code,
    // and later queries would then read "" instead of "0".
    if (mAnswers.count(code)) Send("GameCallSDK", "ThreadGetState", AsyncAnswer(code, mAnswers[code]));
}

std::string ScriptedPlugin::AsyncAnswer(const std::string& code, const std::string& answer) {
    std::string fields[4] = {"0", "0", "0", "0"};
    std::size_t start = 0;
    // "1,,5" gives state 1, timeInterval 0, totalClickTime 5 and act 0: an empty field keeps its
    // "0", and anything after the fourth is ignored.
    for (int i = 0; i < 4 && start <= answer.size(); ++i) {
        const std::size_t comma = answer.find(',', start);
        const std::size_t end = comma == std::string::npos ? answer.size() : comma;
        if (end > start) fields[i] = answer.substr(start, end - start);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    nlohmann::ordered_json j;
    j["id"] = code;
    j["state"] = fields[0];
    j["timeInterval"] = fields[1];
    j["totalClickTime"] = fields[2];
    j["act"] = fields[3];
    return j.dump();
}

void ScriptedPlugin::Record(const std::string& line) {
    mLog.push_back(line);
    while (mLog.size() > kMaxLog) mLog.pop_front();
}

std::size_t ScriptedPlugin::Count(const std::string& prefix) const {
    return static_cast<std::size_t>(
        std::count_if(mLog.begin(), mLog.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}
