/*
 * Presses and releases virtual buttons from scripts and from outside the frame, and checks in
 * which frame the held state and the edges are seen. ButtonPresser changes the button in its
 * Update and ButtonReader records it later in the same frame, so the order of the two scripts
 * matters. Changes made between Ticks count for the next frame. A name with no virtual button
 * falls back to the real input table.
 */
#include "engine/core/Time.h"
#include "engine/core/TypeTable.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualButton.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Cpim = CrossPlatformInputManager;

// One frame's view of a button; the defaulted comparison lets a whole run be checked against a
// list.
struct Reading {
    bool held = false;
    bool down = false;
    bool up = false;
    bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << "{held " << r.held << ", down " << r.down << ", up " << r.up << "}";
}

Reading Read(const char* name) {
    return {Cpim::GetButton(name), Cpim::GetButtonDown(name), Cpim::GetButtonUp(name)};
}

// Reads the button in its Update; whoever runs earlier in the frame may change it first.
class ButtonReader final : public Behaviour {
public:
    void Update() override { readings.push_back(Read("Shoot")); }
    std::vector<Reading> readings;
};

// Runs before the reader and does whatever the test gives it for the current frame.
class ButtonPresser final : public Behaviour {
public:
    void Update() override {
        // Calling an empty std::function throws, so a presser without an action does nothing.
        if (act) {
            act(Time::frameCount());
        }
    }
    // A negative order puts this script ahead of those with the default order, so the reader sees
    // presses made in the same frame.
    static void Describe(TypeTable<ButtonPresser>& table) { table.ExecutionOrder(-10); }
    std::function<void(int)> act;
};

class VirtualButtonTest : public testing_support::EngineFixture {
protected:
    VirtualButtonTest() {
        // Registered because its Describe sets the execution order that the edge checks rely on.
        TypeRegistry::Global().Add<ButtonPresser>("ButtonPresser");
        InputSystem::Get().SetAxisTable(InputAxisTable::CreateDefault());
    }
};

TEST_F(VirtualButtonTest, EdgesBelongToTheFrameTheyHappenIn) {
    struct Case {
        const char* name;
        std::function<void(int frame)> inFrame;  // run by a script before the reader, in Update of each frame
        std::vector<Reading> expected;           // the reader's view in frames 1..4
    };
    const Case cases[] = {
        {"press in frame 2, release in frame 4",
         [](int frame) {
             if (frame == 2)
                 Cpim::SetButtonDown("Shoot");
             if (frame == 4)
                 Cpim::SetButtonUp("Shoot");
         },
         {{false, false, false}, {true, true, false}, {true, false, false}, {false, false, true}}},
        {"press and release inside frame 2 still reads as a press",
         [](int frame) {
             // Both edges and the held state are true in frame 2, so a script that polls once a
             // frame cannot miss the press. Frame 3 shows the button released.
             if (frame == 2) {
                 Cpim::SetButtonDown("Shoot");
                 Cpim::SetButtonUp("Shoot");
             }
         },
         {{false, false, false}, {true, true, true}, {false, false, false}, {false, false, false}}},
        {"pressing a held button every frame gives one down edge",
         [](int frame) {
             // Pressing a button that is already held leaves it held and starts no new edge.
             Cpim::SetButtonDown("Shoot");
             (void)frame;
         },
         {{true, true, false}, {true, false, false}, {true, false, false}, {true, false, false}}},
        {"releasing a button that is not held gives no up edge",
         [](int frame) {
             Cpim::SetButtonUp("Shoot");
             (void)frame;
         },
         {{false, false, false}, {false, false, false}, {false, false, false}, {false, false, false}}},
        {"release and press again in one frame",
         [](int frame) {
             if (frame == 1)
                 Cpim::SetButtonDown("Shoot");
             // The button counts as held throughout frame 3 but shows both edges, up for the
             // release and down for the new press. In frame 4 it is simply held.
             if (frame == 3) {
                 Cpim::SetButtonUp("Shoot");
                 Cpim::SetButtonDown("Shoot");
             }
         },
         {{true, true, false}, {true, false, false}, {true, true, true}, {true, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with the button still held. If it stayed registered, the release in a
        // later case would give an up edge that is not expected.
        Cpim::UnRegisterVirtualButton("Shoot");
        GameObject& object = GameObject::Create("input");
        // The engine's frame count runs on across cases, so it is turned into a frame number
        // within the case. If the count stands at 10, firstFrame is 11, and frame 11 becomes 11 -
        // 11 + 1 = 1.
        int firstFrame = Time::frameCount() + 1;
        // Holds the case by reference, which is fine because the object is destroyed before the
        // loop moves on.
        object.AddComponent<ButtonPresser>().act = [&c, firstFrame](int frame) { c.inFrame(frame - firstFrame + 1); };
        ButtonReader& reader = object.AddComponent<ButtonReader>();

        RunFrames(4);

        EXPECT_EQ(reader.readings, c.expected);
        // Left alive, this presser would go on acting on "Shoot" during the next case.
        Object::DestroyImmediate(Ref<Object>(&object));
    }
}

TEST_F(VirtualButtonTest, APressBetweenFramesBelongsToTheNextFrame) {
    Ref<VirtualButton> button = Cpim::RegisterVirtualButton("Jump");
    Tick();

    // The frame has already run, so both changes are kept for the next one. There they read as a
    // press and a release together, and one frame later nothing is left of them.
    Cpim::SetButtonDown("Jump");
    Cpim::SetButtonUp("Jump");
    EXPECT_FALSE(Cpim::GetButtonDown("Jump")) << "the frame that already ran does not change";
    Tick();
    EXPECT_EQ(Read("Jump"), (Reading{true, true, true}));
    Tick();
    EXPECT_EQ(Read("Jump"), (Reading{false, false, false}));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->GetButton());
}

TEST_F(VirtualButtonTest, UnregisteredButtonsFallBackToTheRealButtonSilently) {
    EXPECT_FALSE(Cpim::ButtonExists("Jump"));
    InputDriver::PressKey(KeyCode::Space);
    Tick();

    EXPECT_TRUE(Cpim::GetButton("Jump")) << "the axis table's Jump is Space";
    EXPECT_TRUE(Cpim::GetButtonDown("Jump"));
    // An unknown name is not an error here: it reads as not pressed and logs nothing.
    EXPECT_FALSE(Cpim::GetButton("NoSuchButton"));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    EXPECT_FALSE(Cpim::ButtonExists("NoSuchButton")) << "reading does not register";

    // Unlike a read, a write creates the virtual button when the name has none.
    Cpim::SetButtonDown("Jump");
    EXPECT_TRUE(Cpim::ButtonExists("Jump")) << "setting registers";
}

}  // namespace
