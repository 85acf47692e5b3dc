#include "tests/support/EngineFixture.h"

#include "tests/support/TestTypes.h"

#include "engine/scene/EngineSettings.h"
#include "engine/store/DataFolder.h"

#include <filesystem>

namespace testing_support {

EngineFixture::EngineFixture() {
    RegisterAllTypesOnce();
    // Files the game writes beside its store (the analytics log) go to a folder of this test program's own.
    engine::SetDataFolder(std::filesystem::path(SUPERHERO_BINARY_DIR) / "test-data");
    engine::LoadEngineSettings();
    engine_ = std::make_unique<engine::Engine>();
}

EngineFixture::~EngineFixture() = default;

void EngineFixture::TearDown() {
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << "unexpected error lines:\n" << log_.Dump();
}

void EngineFixture::ExpectError(std::string_view fragment) {
    EXPECT_TRUE(log_.HasError(fragment)) << "no error line with '" << fragment << "' in:\n" << log_.Dump();
    log_.Clear();
}

void EngineFixture::ExpectWarning(std::string_view fragment) {
    EXPECT_TRUE(log_.HasWarning(fragment)) << "no warning line with '" << fragment << "' in:\n" << log_.Dump();
}

}  // namespace testing_support
