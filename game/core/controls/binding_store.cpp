// Key bindings: load, store, conflicts and reads.
#include "game/core/controls/binding_store.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace {
// Holds one list of inputs per action and keeps it in step with the stored settings. Init fills
// each slot with the defaults and then lays a valid stored entry over it; reads trigger this on
// first use. Set and Reset change the slot, raise the version and update the store together.
// Labels, conflicts and the frame's state all read through Get.
constexpr std::size_t kCount = static_cast<std::size_t>(ControlAction::id::Count);

std::array<std::vector<eng::InputBinding>, kCount>& Bound() {
    static std::array<std::vector<eng::InputBinding>, kCount> b;
    return b;
}
bool& Loaded() {
    static bool l = false;
    return l;
}
void EnsureLoaded() {
    if (!Loaded()) BindingStore::Init();
}
std::size_t Index(ControlAction::id a) { return static_cast<std::size_t>(a); }
unsigned& Version() {
    static unsigned v = 0;
    return v;
}

// The stored text's inputs; none when a part does not name one.
std::optional<std::vector<eng::InputBinding>> ParseList(const std::string& text) {
    // One bad part rejects the whole text, so a binding is never half applied. Repeats are
    // dropped: if the third of three parts equals the first, two inputs remain. Empty text yields
    // no parts and counts as invalid.
    std::vector<eng::InputBinding> out;
    std::stringstream ss(text);
    for (std::string part; std::getline(ss, part, ',');) {
        std::optional<eng::InputBinding> b = eng::InputBinding::Parse(part);
        if (!b) return std::nullopt;
        if (std::find(out.begin(), out.end(), *b) == out.end()) out.push_back(*b);
    }
    if (out.empty()) return std::nullopt;
    return out;
}
} // namespace

std::string BindingStore::StoreKey(id action) { return std::string("bind_") + ControlAction::Of(action).key; }

unsigned BindingStore::version() { return Version(); }

void BindingStore::Init() {
    Loaded() = true;
    ++Version();
    for (const ControlAction::Row& r : ControlAction::Rows()) {
        auto& slot = Bound()[Index(r.action)];
        // The defaults go in first, so each early exit below leaves the action usable.
        slot = r.defaults;
        const std::string key = StoreKey(r.action);
        // A fixed action ignores an entry even when the store has one.
        if (r.fixed || !eng::Prefs::HasKey(key)) continue;
        const std::string text = eng::Prefs::GetString(key);
        if (eng::Prefs::Get().TypeOf(key) != eng::PrefStore::type::text) {
            eng::Log::Warning(key + " : not a key binding; the default is used");
            continue;
        }
        if (auto parsed = ParseList(text)) slot = std::move(*parsed);
        else eng::Log::Warning(key + " : \"" + eng::Log::Excerpt(text) + "\" names no known key; the default is used");
    }
}

// The reference points to the live slot, and Set, Reset or Init changes what it shows. Copy the
// list to keep an earlier state.
const std::vector<eng::InputBinding>& BindingStore::Get(id action) {
    EnsureLoaded();
    return Bound()[Index(action)];
}

bool BindingStore::Set(id action, const eng::InputBinding& input) {
    EnsureLoaded();
    // An input without a text form is refused, since it could not be written to the store and read
    // back.
    const std::string text = input.Text();
    if (text.empty() || ControlAction::Of(action).fixed) return false;
    Bound()[Index(action)] = {input};
    ++Version();
    eng::Prefs::SetString(StoreKey(action), text);
    return true;
}

void BindingStore::Reset(id action) {
    EnsureLoaded();
    Bound()[Index(action)] = ControlAction::Of(action).defaults;
    ++Version();
    // The entry is deleted rather than overwritten with the defaults, so the next Init takes them
    // from ControlAction's rows again.
    eng::Prefs::DeleteKey(StoreKey(action));
}

void BindingStore::ResetAll() {
    for (const ControlAction::Row& r : ControlAction::Rows()) Reset(r.action);
}

// The lists are compared in order, so the same inputs in another order do not count as the
// default.
bool BindingStore::IsDefault(id action) { return Get(action) == ControlAction::Of(action).defaults; }

std::vector<ControlAction::id> BindingStore::Conflicts(id action) {
    std::vector<id> out;
    const ControlAction::Row& me = ControlAction::Of(action);
    for (const ControlAction::Row& other : ControlAction::Rows()) {
        // Two actions that are not live together may share an input without conflict.
        if (other.action == action || !ControlAction::Overlap(me.where, other.where)) continue;
        for (const eng::InputBinding& b : Get(action))
            if (BoundTo(other.action, b)) {
                out.push_back(other.action);
                // One shared input is enough; stopping here lists the other action once even if
                // they share several.
                break;
            }
    }
    return out;
}

std::string BindingStore::Label(id action) {
    std::string out;
    for (const eng::InputBinding& b : Get(action)) out += (out.empty() ? "" : " / ") + LabelOf(b);
    return out;
}

std::string BindingStore::LabelOf(const eng::InputBinding& input) {
    // The range is checked before the cast, so MouseWords receives only real buttons. Without a
    // function, or with empty words, the engine's label is used.
    if (input.what == eng::InputBinding::kind::mouse && MouseWords &&
        input.code >= 0 && input.code < static_cast<int>(eng::MouseButton::Count)) {
        std::string words = MouseWords(static_cast<eng::MouseButton>(input.code));
        if (!words.empty()) return words;
    }
    return input.Label();
}

bool BindingStore::BoundTo(id action, const eng::InputBinding& input) {
    const auto& list = Get(action);
    return std::find(list.begin(), list.end(), input) != list.end();
}

bool BindingStore::Held(id action) {
    for (const eng::InputBinding& b : Get(action))
        if (b.Held()) return true;
    return false;
}

// Each input is asked on its own, so pressing a second one while the first is held counts as a new
// press.
bool BindingStore::Pressed(id action) {
    for (const eng::InputBinding& b : Get(action))
        if (b.Pressed()) return true;
    return false;
}

// Likewise, letting go of one of two held inputs reports a release while Held is still true.
bool BindingStore::Released(id action) {
    for (const eng::InputBinding& b : Get(action))
        if (b.Released()) return true;
    return false;
}
