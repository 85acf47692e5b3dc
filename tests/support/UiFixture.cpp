/*
 * Sets the same screen size before and after each test, so a resize inside one does not outlast
 * it.
 */
#include "tests/support/UiFixture.h"

#include "engine/core/Screen.h"

namespace testing_support {

UiFixture::UiFixture() : ui_(GetEngine()) {
    engine::Screen::SetResolution(kScreenWidth, kScreenHeight);
}

UiFixture::~UiFixture() {
    engine::Screen::SetResolution(kScreenWidth, kScreenHeight);
}

}  // namespace testing_support
