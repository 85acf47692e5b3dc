#pragma once

#include "tests/support/EngineFixture.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

namespace testing_support {

// An engine on a 1920 x 1080 screen with a UI driver. The screen size is put back afterwards.
class UiFixture : public EngineFixture {
protected:
    static constexpr int kScreenWidth = 1920;
    static constexpr int kScreenHeight = 1080;

    UiFixture();
    ~UiFixture() override;

    [[nodiscard]] UiDriver& ui() { return ui_; }

private:
    UiDriver ui_;
};

}  // namespace testing_support
