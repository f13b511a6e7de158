// Application loop, console lines and the state dump.
#include "engine/app/application.h"

#include "engine/core/console.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/prefs/pref_store.h"

#include <cstdio>
#include <fstream>

namespace eng {
namespace {
// Drives the program frame by frame and reports its state as JSON. Run works out each frame's dt,
// calls Frame with it and stops on a quit request or a spent budget; then it writes the dump,
// broadcasts the quit and flushes the preferences, in that order. DumpState walks the object tree
// from the world's roots and adds the registered sections. The current application and the
// sections live in function statics, so they are shared by the whole process.
Application*& CurrentApp() {
    static Application* app = nullptr;
    return app;
}
// Outlives each Application: a section registered once appears in the dumps of later ones too, and
// can be registered before one exists.
std::map<std::string, Application::DumpSection>& Sections() {
    static std::map<std::string, Application::DumpSection> sections;
    return sections;
}

nlohmann::json DumpObject(GameObject& g) {
    nlohmann::json j;
    j["name"] = g.name();
    j["tag"] = g.tag();
    j["layer"] = g.layer();
    j["active"] = g.activeSelf();
    glm::vec3 p = g.transform().position();
    j["position"] = {p.x, p.y, p.z};
    if (const Camera* cam = g.GetComponent<Camera>()) {
        const glm::vec3 f = g.transform().forward();
        j["camera"] = {{"enabled", cam->enabled()}, {"fieldOfView", cam->fieldOfView}, {"forward", {f.x, f.y, f.z}}};
    }
    // Starts as an array so that an object without children dumps [] and not null.
    nlohmann::json children = nlohmann::json::array();
    for (Transform* c : g.transform().children())
        if (!c->gameObject().destroyed()) children.push_back(DumpObject(c->gameObject()));
    j["children"] = std::move(children);
    return j;
}
} // namespace

// Applications may nest: the one current before is remembered here and made current again by the
// destructor, so they must be destroyed in reverse order of creation.
Application::Application(AppOptions options, Backend& backend)
    : mOptions(std::move(options)), mBackend(backend), mPrevious(CurrentApp()) {
    CurrentApp() = this;
}

Application::~Application() { CurrentApp() = mPrevious; }

Application* Application::Current() { return CurrentApp(); }

void Application::AddDumpSection(const std::string& field, DumpSection fn) { Sections()[field] = std::move(fn); }

void Application::RequestQuit(int exitCode) {
    // The first request fixes the exit code: after RequestQuit(2), a later RequestQuit(0) still
    // leaves 2.
    if (!mQuit) mExitCode = exitCode;
    mQuit = true;
}

void Application::RequestPlayerQuit() {
    if (mOptions.monkeySeed) {
        Log::Info("monkey: the game's quit was chosen; the run plays on to its end");
        return;
    }
    RequestQuit(0);
}

void Application::Frame(float dt) {
    preFrame.Invoke(dt);
    // A quit seen here does not cut the frame short; the steps below still run and Run stops
    // before the next one.
    if (!mBackend.PumpEvents()) RequestQuit(0);
    if (std::optional<bool> paused = mBackend.TakePauseChange()) {
        mWorld.BroadcastPause(*paused);
        // A paused program may be killed without a quit: make the save durable now.
        if (*paused) Prefs::Get().Flush();
    }
    // The test is whether a change is there, so a loss of focus (false) is broadcast as well.
    if (std::optional<bool> focused = mBackend.TakeFocusChange()) mWorld.BroadcastFocus(*focused);
    mWorld.BeginFrame(dt);
    Physics::Step(); // colliders follow this frame's moves; trigger enter/exit go out
    mBackend.Render(mWorld);
    mWorld.EndFrame();
    postFrame.Invoke(dt);
}

int Application::Run() {
    // A budget in seconds forces fixed steps even in a window: at 1/60 s, 0.5 s takes 30 frames.
    const bool fixed = mBackend.fixedStep() || mOptions.seconds.has_value();
    const float step = mOptions.fixedStep;
    double last = mBackend.Seconds();
    double simulated = 0.0;
    long frames = 0;
    bool execsDone = false;
    double frameStart = last;
    while (!mQuit) {
        float dt = step;
        if (!fixed && frames > 0 && slowFrames()) {
            // Paused or away: the frame waits out the rest of its slow period.
            const double wait = kSlowFrameSeconds - (mBackend.Seconds() - frameStart);
            if (wait > 0) mBackend.Sleep(wait);
        }
        frameStart = mBackend.Seconds();
        if (!fixed) {
            double now = mBackend.Seconds();
            // Any slow-rate sleep is inside this difference, so game time keeps pace with the
            // clock up to the cap below.
            dt = static_cast<float>(now - last);
            last = now;
            if (dt > 0.1f) dt = 0.1f; // a long stall must not jump the game ahead
            if (frames == 0) dt = step;
        }
        Frame(dt);
        ++frames;
        simulated += dt;
        if (!execsDone) {
            execsDone = true;
            for (const std::string& line : mOptions.execs) {
                ConsoleResult r = Console::Execute(line);
                if (!r.output.empty()) std::printf("%s\n", r.output.c_str());
                if (!r.ok) {
                    std::fprintf(stderr, "saltwake: --exec \"%s\" failed: %s\n", line.c_str(), r.output.c_str());
                    // The remaining lines are skipped, and the loop condition ends the run.
                    RequestQuit(2);
                    break;
                }
            }
            std::fflush(stdout);
        }
        if (mOptions.frames && frames >= *mOptions.frames) break;
        if (mOptions.seconds && simulated + 1e-9 >= *mOptions.seconds) break;
    }
    mBackend.Finish();
    // The dump shows the live world as the last frame left it, before quitting tears it down.
    if (!mOptions.dumpStatePath.empty()) WriteDump(mOptions.dumpStatePath);
    mWorld.BroadcastQuit();
    // Flushed after the quit broadcast, so that values stored by its handlers are written too.
    Prefs::Get().Flush();
    return mExitCode;
}

nlohmann::json Application::DumpState() {
    nlohmann::json j;
    j["scene"] = mWorld.scenes().activeSceneName();
    nlohmann::json prefs = nlohmann::json::object();
    PrefStore& store = Prefs::Get();
    for (const std::string& key : store.Keys()) {
        switch (store.TypeOf(key)) {
        case PrefStore::type::integer: prefs[key] = {{"type", "int"}, {"value", store.GetInt(key)}}; break;
        case PrefStore::type::real: prefs[key] = {{"type", "float"}, {"value", store.GetFloat(key)}}; break;
        case PrefStore::type::text: prefs[key] = {{"type", "string"}, {"value", store.GetString(key)}}; break;
        case PrefStore::type::none: break;
        }
    }
    j["prefs"] = std::move(prefs);
    nlohmann::json objects = nlohmann::json::array();
    for (GameObject* g : mWorld.Roots()) objects.push_back(DumpObject(*g));
    j["objects"] = std::move(objects);
    // Every object alive, scene or surviving, for checks that the count stays bounded.
    j["world"] = {{"objects", mWorld.objectCount()}};
    // Added last, so a section named like a base field replaces it.
    for (auto& [field, fn] : Sections()) j[field] = fn();
    return j;
}

bool Application::WriteDump(const std::string& path) {
    std::string text;
    try {
        // Invalid UTF-8 is replaced instead of throwing; the file is opened only after this
        // succeeds, so a failed dump leaves an older file as it was.
        text = DumpState().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Error(std::string("state dump failed: ") + e.what());
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("cannot write the state dump " + path);
        return false;
    }
    out << text << "\n";
    return static_cast<bool>(out);
}

} // namespace eng
