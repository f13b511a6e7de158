// Desktop command line parsing.
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {
// Turns argv into a CommandLine in one left-to-right pass, with helpers that accept a number only
// if the whole text is valid. Parse returns at the first bad flag or value with error set and the
// options filled only so far, so a caller must check error before using anything else. A check on
// flags that exclude each other runs after the loop. Usage is the matching help text.
bool ToLong(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Text left over after the number fails, so "12x" is refused rather than read as 12; a value
    // too large for long fails through ec.
    return ec == std::errc() && p == s.data() + s.size();
}
// "WIDTHxHEIGHT": two whole numbers of digits only, each within the window limits.
bool ToWindowSize(const std::string& s, int& w, int& h) {
    // For "800x480" the split is at index 3, giving "800" and "480". A second x, as in "8x8x8",
    // ends up in the height part and fails the digit test.
    const std::size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto side = [](std::string_view part, int& out) {
        // from_chars would take a leading minus, so the digit test comes first; it also makes
        // "x480" and "800x" fail.
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) return false;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && p == part.data() + part.size() && out >= CommandLine::kMinWindowSide &&
               out <= CommandLine::kMaxWindowSide;
    };
    const std::string_view all(s);
    // The width is stored before the height is checked, so w may have changed when this returns
    // false.
    return side(all.substr(0, x), w) && side(all.substr(x + 1), h);
}
bool ToDouble(const std::string& s, double& out) {
    // Without this test an empty string would pass: strtod stops at the start, which is also the
    // end, and returns 0.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod accepts "inf" and "nan" and returns infinity for a number like 1e999; isfinite turns
    // these away, so callers need only compare ranges.
    return end == s.c_str() + s.size() && std::isfinite(out);
}
} // namespace

// The limits and defaults here are typed by hand. Change them together with the checks in Parse
// and with kMinWindowSide and kMaxWindowSide.
std::string CommandLine::Usage() {
    return "usage: saltwake [flags]\n"
           "  --data-dir DIR       save folder (default $XDG_DATA_HOME/saltwake or ~/.local/share/saltwake)\n"
           "  --assets DIR         streaming-assets folder (default: the build's assets/)\n"
           "  --headless           no window, no GL, no audio; time runs in fixed steps\n"
           "  --frames N           run N frames, then quit\n"
           "  --seconds S          run S seconds of simulated time in fixed steps, then quit\n"
           "  --step S             seconds per fixed step (default 1/60; 0.004 to 0.25), for long runs\n"
           "  --dump-state FILE    write the game state as JSON on exit\n"
           "  --exec \"LINE\"        run a console command after the first frame (repeatable)\n"
           "  --script FILE        feed timed input commands from FILE\n"
           "  --screenshot FILE    render offscreen and write a PNG after the frames (default 30),\n"
           "                       or when the --script ends\n"
           "  --scene NAME         start in that scene\n"
           "  --window WxH         window size in pixels (default 1280x768; 800x480 for --screenshot\n"
           "                       and --headless), each side 16 to 8192\n"
           "  --fullscreen         start full screen (F11 goes back to the --window size)\n"
           "  --lang zh|en         language of the game's texts for this run (default: the stored\n"
           "                       setting, else Chinese)\n"
           "  --sdk PLUGIN         vendor plugin: stand-in (default, no advertisements) or scripted\n"
           "                       (answers set with the console's sdk command)\n"
           "  --gles               draw on an OpenGL ES 3.0 context (as on Android) instead of OpenGL 3.3\n"
           "  --version            print the version\n"
           "  --help               print this text\n";
}

// Flags may come in any order. Repeating one replaces its earlier value, except --exec, which adds
// a line each time.
CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine cl;
    auto& o = cl.options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop doesn't read it as
        // a flag. It doesn't look at what the argument is: "--scene --headless" asks for a scene
        // called "--headless". On false, error is already set and the caller only has to return.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                cl.error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            if (out.empty()) {
                cl.error = a + " needs a non-empty value";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad flag later on still sets error, which main
            // reports before it looks at showHelp.
            cl.showHelp = true;
        } else if (a == "--version") {
            cl.showVersion = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--gles") {
            o.gles = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return cl;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return cl;
        } else if (a == "--dump-state") {
            if (!value(o.dumpStatePath)) return cl;
        } else if (a == "--script") {
            if (!value(o.scriptPath)) return cl;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotPath)) return cl;
        } else if (a == "--scene") {
            if (!value(o.startScene)) return cl;
        } else if (a == "--sdk") {
            if (!value(v)) return cl;
            if (v != "stand-in" && v != "scripted") {
                cl.error = "--sdk needs stand-in or scripted, not \"" + v + "\"";
                return cl;
            }
            cl.sdkPlugin = v;
        } else if (a == "--exec") {
            if (!value(v)) return cl;
            o.execs.push_back(v);
        } else if (a == "--window") {
            if (!value(v)) return cl;
            if (!ToWindowSize(v, o.windowWidth, o.windowHeight)) {
                cl.error = "--window needs WIDTHxHEIGHT in pixels, each from " + std::to_string(kMinWindowSide) +
                           " to " + std::to_string(kMaxWindowSide) + " (for example 1280x768), not \"" + v + "\"";
                return cl;
            }
        } else if (a == "--lang") {
            if (!value(o.language)) return cl;
            // The value is already in o.language at this point, so after an error the options can
            // hold a language that was refused.
            if (o.language != "zh" && o.language != "en") {
                cl.error = "--lang needs zh or en, not \"" + o.language + "\"";
                return cl;
            }
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return cl;
            if (!ToLong(v, n) || n < 1) {
                cl.error = "--frames needs a whole number of at least 1, not \"" + v + "\"";
                return cl;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return cl;
            if (!ToDouble(v, s) || s <= 0) {
                cl.error = "--seconds needs a number above 0, not \"" + v + "\"";
                return cl;
            }
            o.seconds = s;
        } else if (a == "--step") {
            double s = 0;
            if (!value(v)) return cl;
            // The range is tested on the double, before the narrowing to float; both ends, 0.004
            // and 0.25, are allowed.
            if (!ToDouble(v, s) || s < 0.004 || s > 0.25) {
                cl.error = "--step needs seconds from 0.004 to 0.25, not \"" + v + "\"";
                return cl;
            }
            o.fixedStep = static_cast<float>(s);
        } else {
            cl.error = "unknown flag \"" + a + "\"";
            return cl;
        }
    }
    // This has to wait until all flags are read, since --headless or --screenshot may follow
    // --fullscreen.
    if (o.fullscreen && (o.headless || !o.screenshotPath.empty()))
        cl.error = "--fullscreen needs a window on the screen; --headless and --screenshot runs have none "
                   "(give their size with --window)";
    return cl;
}
