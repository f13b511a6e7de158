// Picks the platform backend for a run: the null backend for --headless, otherwise
// the SDL window (or the offscreen driver for --screenshot). The SDL backend draws the
// UI as its overlay and serves the scripts' screenshots.
#pragma once

#include "engine/app/app_options.h"
#include "engine/app/backend.h"

#include <memory>
#include <string>

// None with a message in `error` when no backend can start (no display, no GL 3.3 or,
// with --gles, no ES 3.0 context); `exitCode` is then 2 for a missing ES context, else 1.
std::unique_ptr<eng::Backend> MakeBackend(const eng::AppOptions& options, std::string& error, int& exitCode);
