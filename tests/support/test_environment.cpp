// Shared set-up for the test binary: info lines stay off stderr so failures stand out.
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {
class QuietLog : public ::testing::Environment {
public:
    void SetUp() override { eng::Log::SetQuiet(true); }
};
const auto* const kQuietLog = ::testing::AddGlobalTestEnvironment(new QuietLog);
} // namespace
