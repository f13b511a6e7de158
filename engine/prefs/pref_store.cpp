// The Prefs facade: the installed store, or a process-wide in-memory one.
#include "engine/prefs/pref_store.h"

#include "engine/prefs/memory_pref_store.h"

namespace eng {
namespace {

PrefStore* gInstalled = nullptr;

} // namespace

void Prefs::Install(PrefStore* store) { gInstalled = store; }

PrefStore& Prefs::Get() {
    if (gInstalled) return *gInstalled;
    static MemoryPrefStore fallback;
    return fallback;
}

} // namespace eng
