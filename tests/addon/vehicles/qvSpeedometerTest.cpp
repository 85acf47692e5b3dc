/*
 * Drives a speedometer and a vehicle status icon through their public calls and reads the results
 * back from the UI objects they change. The fixture links the background, needle and texts to the
 * gauge and then gives it an RPM range, which also puts the needle at rest. SetSpeed scales by
 * that range, so the range has to be given first. The slider and the status icon are built inside
 * the tests that use them, and the icon test advances engine time to reach a delayed hide.
 */
#include "addon/vehicles/qvSpeedometer.h"
#include "addon/vehicles/qvVehicleStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class qvSpeedometerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        GameObject& root = GameObject::Create("Speedometer");
        background = &GameObject::Create("SpeedometerBG");
        needle = &GameObject::Create("Needle");
        speedText = &GameObject::Create("Speed").AddComponent<Text>();
        gearText = &GameObject::Create("Gear").AddComponent<Text>();
        gauge = &root.AddComponent<qvSpeedometer>();
        gauge->speedometerBG = Ref<GameObject>(background);
        gauge->needleTransform = Ref<Transform>(&needle->GetTransform());
        gauge->speedText = Ref<Text>(speedText);
        gauge->gearText = Ref<Text>(gearText);
        gauge->InitilaizeEngineRPM(800.0f, 8000.0f);
    }

    [[nodiscard]] float NeedleAngle() const {
        // Folds the angle into half a turn either way, so a needle stored at 270 degrees reads as
        // -90 and can be compared with the table below.
        return Mathf::DeltaAngle(0.0f, needle->GetTransform().GetEulerAngles().z);
    }

    qvSpeedometer* gauge = nullptr;
    GameObject* background = nullptr;
    GameObject* needle = nullptr;
    Text* speedText = nullptr;
    Text* gearText = nullptr;
};

TEST_F(qvSpeedometerTest, TheNeedleRemapsRpmOntoItsAnglesAndTheGearShowsAsALetter) {
    EXPECT_NEAR(NeedleAngle(), 180.0f, 1e-3f) << "reset on initialising";
    struct Case {
        const char* name;
        int speed;
        float rpm;
        int gear;
        float angle;
        const char* letter;
        Color color;
    };
    // The needle turns 270 degrees, from 180 at 0 RPM to -90 at 8000: 4000 gives 180 - 135 = 45,
    // and 9600 gives 180 - 324 = -144. The 800 passed in SetUp does not shift this scale.
    const Case cases[] = {
        {"at rest, neutral", 0, 0.0f, 0, 180.0f, "N", Color(1, 1, 1, 1)},
        {"half the range, drive", 42, 4000.0f, 1, 45.0f, "D", Color(0, 1, 0, 1)},
        {"the maximum", 30, 8000.0f, 1, -90.0f, "D", Color(0, 1, 0, 1)},
        {"past the maximum extrapolates", 30, 9600.0f, 1, -144.0f, "D", Color(0, 1, 0, 1)},
        {"reverse", 5, 2000.0f, -1, 112.5f, "R", Color(1, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gauge->SetSpeed(c.speed, c.rpm, c.gear);
        EXPECT_EQ(speedText->text, std::to_string(c.speed));
        // Compares the angles as a difference on the circle, so that 180 and -180 count as the
        // same position.
        EXPECT_NEAR(Mathf::DeltaAngle(c.angle, NeedleAngle()), 0.0f, 1e-2f);
        EXPECT_EQ(gearText->text, c.letter);
        EXPECT_EQ(gearText->color, c.color);
    }
}

TEST_F(qvSpeedometerTest, AnEngineWithoutAnRpmRangeKeepsTheNeedleAtRest) {
    // With a maximum of 0 there is no range to divide the RPM by, so the needle has to stay at 180
    // even when 500 is reported.
    gauge->InitilaizeEngineRPM(0.0f, 0.0f);
    gauge->SetSpeed(10, 500.0f, 1);
    EXPECT_NEAR(NeedleAngle(), 180.0f, 1e-3f);
}

TEST_F(qvSpeedometerTest, SlidersAreOptionalAndFollowTheirMaximaAndValues) {
    // No slider is linked yet, so these three calls must get by without one.
    gauge->InitilaizeMaxHealth(100.0f);
    gauge->OnChangedHealth(40.0f);
    gauge->OnChangeMaxStamina(300.0f);

    GameObject& bar = GameObject::Create("Health");
    bar.AddComponent<RectTransform>();
    Slider& slider = bar.AddComponent<Slider>();
    gauge->healthSlider = Ref<Slider>(&slider);
    // Setting the maximum also fills the bar, so the value is 150 and nothing remains of the 100
    // and 40 sent earlier.
    gauge->InitilaizeMaxHealth(150.0f);
    EXPECT_FLOAT_EQ(slider.minValue, 0.0f);
    EXPECT_FLOAT_EQ(slider.maxValue, 150.0f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 150.0f);
    gauge->OnChangedHealth(40.0f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 40.0f);

    gauge->DisplaySpeedometer(false);
    EXPECT_FALSE(background->IsActiveSelf());
    gauge->DisplaySpeedometer(true);
    EXPECT_TRUE(background->IsActiveSelf());
}

TEST_F(qvSpeedometerTest, TheStatusIconHidesTwoSecondsAfterANegativeStatusEvenIfSetPositiveMeanwhile) {
    GameObject& icon = GameObject::Create("VehicleIcon");
    icon.AddComponent<RectTransform>();
    Image& image = icon.AddComponent<Image>();
    // Created inactive so that the icon is linked before activation lets the component start up
    // and hide it.
    GameObject& statusObject = GameObject::CreateInactive("VehicleStatus");
    qvVehicleStatus& status = statusObject.AddComponent<qvVehicleStatus>();
    status.vehicleIconObj = Ref<GameObject>(&icon);
    statusObject.SetActive(true);
    EXPECT_FALSE(icon.IsActiveSelf()) << "hidden from the start";

    status.SetStatus(1);
    EXPECT_TRUE(icon.IsActiveSelf());
    EXPECT_EQ(image.color, status.positiveColor);
    status.SetStatus(2);
    EXPECT_EQ(image.color, status.negativeColor);
    // The hide is due 2 s after the negative status. The positive status at 1 s does not cancel
    // it, so by 2.1 s the icon is gone.
    RunFor(1.0);
    status.SetStatus(1);
    RunFor(1.1);
    EXPECT_FALSE(icon.IsActiveSelf()) << "the pending hide still runs";
    // A status other than the two used above must not bring the hidden icon back.
    status.SetStatus(7);
    EXPECT_FALSE(icon.IsActiveSelf());
}

}  // namespace
