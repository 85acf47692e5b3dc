/*
 * Holds the helicopter's engine force to the range 0 to 20 on both ways of writing it: the setter,
 * and the reflected field that takes a scene value. Each row of the table goes through both on
 * components of their own, so neither path can lose the limit unnoticed. A written 35 has to come
 * back as 20, and -3 as 0.
 */
#include "world/HelicopterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using HelicopterControllerTest = testing_support::EngineFixture;

struct EngineForceCase {
    const char* Name;
    float Written;
    float Expected;
};

const EngineForceCase kEngineForceCases[] = {
    {"inside the range is kept", 12.5f, 12.5f},
    {"the top of the range is kept", 20.0f, 20.0f},
    {"above the range stops at the top", 35.0f, 20.0f},
    {"negative stores zero", -3.0f, 0.0f},
};

TEST_F(HelicopterControllerTest, EngineForceNeverLeavesItsRangeWhetherSetInCodeOrSceneData) {
    for (const EngineForceCase& c : kEngineForceCases) {
        SCOPED_TRACE(c.Name);
        HelicopterController& helicopter = GameObject::Create("Helicopter").AddComponent<HelicopterController>();

        helicopter.SetEngineForce(c.Written);
        EXPECT_FLOAT_EQ(helicopter.GetEngineForce(), c.Expected);

        HelicopterController& loaded = GameObject::Create("Loaded").AddComponent<HelicopterController>();
        // Going through the type info bypasses SetEngineForce in this test, so the limit has to
        // hold for the field's own read function too.
        const FieldInfo* field = loaded.GetTypeInfo()->FindField("EngineForce");
        ASSERT_NE(field, nullptr);
        FieldContext context;
        ASSERT_TRUE(field->read(loaded, Value(c.Written), context));
        EXPECT_FLOAT_EQ(loaded.GetEngineForce(), c.Expected);
    }
}

}  // namespace
