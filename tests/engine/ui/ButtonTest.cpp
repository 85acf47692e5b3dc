/*
 * Checks how a press on a button ends in an operation that was bound to it as scene data. MakeMenu
 * builds a canvas, a button and a handler, then ReadField loads the binding through the same field
 * description that the write-back test uses. The tests press through the UI fixture and read the
 * result from what the handler recorded. The tables run many situations in one test, so each round
 * builds its own scene and destroys its roots before the next round starts.
 */
#include "engine/core/TypeTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/IdReferenceResolver.h"
#include "tests/support/JsonValue.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;
using testing_support::MakeCanvas;
using testing_support::MakeElement;
using testing_support::UiElementDef;

namespace {

// Stands for the menu script whose operations buttons are bound to.
class MenuHandler final : public Behaviour {
public:
    // Stores the argument instead of counting, so one vector comparison checks the number of
    // calls, their order and the value passed.
    void OnPlay(int level) { played.push_back(level); }
    void OnQuit() { ++quits; }
    // The strings given here are the names that "method" in the scene data must match exactly; a
    // misspelt "OnPlya" finds no operation.
    static void Describe(TypeTable<MenuHandler>& table) {
        table.Operation("OnPlay", &MenuHandler::OnPlay);
        table.Operation("OnQuit", &MenuHandler::OnQuit);
    }
    std::vector<int> played;
    int quits = 0;
};

// Plain pointers into the scene, which owns nothing through them. They dangle once the root
// objects are destroyed, so a Menu must not be used after that.
struct Menu {
    Canvas* canvas = nullptr;
    GameObject* play = nullptr;
    MenuHandler* handler = nullptr;
};

class ButtonTest : public testing_support::UiFixture {
protected:
    // GoogleTest constructs a new fixture for each test, so the type is registered before any test
    // body creates a handler or reads a binding.
    ButtonTest() { TypeRegistry::Global().Add<MenuHandler>("MenuHandler"); }

    // A canvas with a "Play" button (an image, a label child) whose onClick is read from scene data:
    // [{"target": {"ref": 1}, "method": "OnPlay", "argument": 2}].
    Menu MakeMenu() {
        Menu menu;
        menu.canvas = &MakeCanvas("Canvas");
        menu.handler = &GameObject::Create("Menu").AddComponent<MenuHandler>();
        // Anchors, pivot, anchored position and size, in that order. On the 1920 x 1080 test
        // screen the button covers x 810 to 1110 and y 490 to 590.
        menu.play = &MakeElement("Play", menu.canvas->GetGameObject(),
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 100.0f}});
        // The image is the surface that pointers hit; the covering cases below depend on images
        // catching presses in the same way.
        menu.play->AddComponent<Image>();
        Button& button = menu.play->AddComponent<Button>();
        MakeElement("Label", *menu.play).AddComponent<Text>().text = "Play";

        // Id 1 stands for the handler's GameObject, not for the MenuHandler itself. The resolver
        // dies when this function returns, so the reference has to be resolved during the read.
        testing_support::IdReferenceResolver resolver;
        resolver.Add(1, menu.handler->GetGameObject());
        ReadField(button, "onClick", R"([{"target": {"ref": 1}, "method": "OnPlay", "argument": 2}])", resolver);
        return menu;
    }

    // Returns void because the ASSERT macros leave the function with a plain return. MakeMenu
    // returns a value and could not use them itself. A failure here ends ReadField but not its
    // caller, which goes on running.
    static void ReadField(Component& component, const char* field, const char* json, ReferenceResolver& resolver);
};

void ButtonTest::ReadField(Component& component, const char* field, const char* json, ReferenceResolver& resolver) {
    FieldContext context;
    context.resolver = &resolver;
    const FieldInfo* info = component.GetTypeInfo()->FindField(field);
    ASSERT_NE(info, nullptr) << field;
    ASSERT_TRUE(info->read(component, testing_support::ParseJsonValue(json), context)) << context.error;
}

// Each case changes one thing in a working menu and then presses. An empty expected list means
// that the operation was not called at all.
TEST_F(ButtonTest, APressReachesTheBoundOperationOnlyWhenNothingStopsIt) {
    struct Case {
        const char* name;
        std::function<void(Menu&)> arrange;
        const char* pressed;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"a press calls the bound operation with its argument", [](Menu&) {}, "Play", {2}},
        {"a press on its label presses the button", [](Menu&) {}, "Canvas/Play/Label", {2}},
        {"not interactable", [](Menu& m) { m.play->GetComponent<Button>()->interactable = false; }, "Play", {}},
        {"the button component is disabled",
         [](Menu& m) { m.play->GetComponent<Button>()->SetEnabled(false); },
         "Play",
         {}},
        {"a canvas group above forbids interaction",
         [](Menu& m) { m.canvas->GetGameObject().AddComponent<CanvasGroup>().interactable = false; },
         "Play",
         {}},
        {"a canvas group lets pointers through to nothing",
         [](Menu& m) { m.canvas->GetGameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; },
         "Play",
         {}},
        {"a disabled canvas group has no say",
         [](Menu& m) {
             // Forbidding interaction and then disabling the group shows that the enabled state is
             // taken into account: the same setting on an enabled group blocks the press two cases
             // earlier.
             CanvasGroup& group = m.canvas->GetGameObject().AddComponent<CanvasGroup>();
             group.interactable = false;
             group.SetEnabled(false);
         },
         "Play",
         {2}},
        {"a group that ignores its parents lifts the lock",
         [](Menu& m) {
             // The outer group still forbids interaction. The group on the button cuts the search
             // upwards short and is itself interactable, so the press goes through.
             m.canvas->GetGameObject().AddComponent<CanvasGroup>().interactable = false;
             m.play->AddComponent<CanvasGroup>().ignoreParentGroups = true;
         },
         "Play",
         {2}},
        {"its canvas is disabled", [](Menu& m) { m.canvas->SetEnabled(false); }, "Play", {}},
        {"an image on a higher canvas covers it",
         [](Menu&) {
             // Anchors from 0 to 1 with no extra size make the cover fill its canvas, so it lies
             // over the button wherever that is. Order 10 puts the popup above the menu canvas.
             MakeElement("Cover", MakeCanvas("Popup", 10).GetGameObject(),
                         {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}})
                 .AddComponent<Image>();
         },
         "Play",
         {}},
        {"a covering image that is no raycast target lets the press through",
         [](Menu&) {
             MakeElement("Cover", MakeCanvas("Popup", 10).GetGameObject(),
                         {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}})
                 .AddComponent<Image>()
                 .raycastTarget = false;
         },
         "Play",
         {2}},
        {"an image on a lower canvas stays behind",
         [](Menu&) {
             // Fills the screen like the popup's cover, but order -5 puts it behind the menu, so
             // the button is hit first.
             MakeElement("Backdrop", MakeCanvas("World", -5).GetGameObject(),
                         {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}})
                 .AddComponent<Image>();
         },
         "Play",
         {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu menu = MakeMenu();
        c.arrange(menu);

        // This holds in the blocked cases too, so a true result does not mean that the button
        // reacted. What the handler recorded decides that.
        ASSERT_TRUE(ui().PressButton(c.pressed));

        EXPECT_EQ(menu.handler->played, c.expected);
        // Popup and World exist in some cases only, hence the null check. A cover left behind
        // would block the presses of later cases, and a second "Canvas" would make lookups by name
        // ambiguous.
        for (const char* root : {"Canvas", "Menu", "Popup", "World"}) {
            if (GameObject* object = GameObject::Find(root)) {
                Object::DestroyImmediate(Ref<Object>(object));
            }
        }
    }
}

TEST_F(ButtonTest, BoundCallsRunInOrderThenCodeListeners) {
    Menu menu = MakeMenu();
    Button& button = *menu.play->GetComponent<Button>();
    std::vector<std::string> order;
    // The listener notes how many bound calls have been recorded when it runs. "listener:1"
    // therefore proves that OnPlay came first; the other order would give "listener:0".
    button.onClick.AddListener([&] { order.push_back("listener:" + std::to_string(menu.handler->played.size())); });
    std::uint64_t removed = button.onClick.AddListener([&] { order.push_back("removed"); });
    button.onClick.RemoveListener(removed);

    ASSERT_TRUE(ui().PressButton("Play"));
    EXPECT_EQ(order, std::vector<std::string>{"listener:1"}) << "the bound call ran first";

    // Clears what AddListener added but not the bindings from scene data: order stays at one
    // entry, while played grows from {2} to {2, 2}.
    button.onClick.RemoveAllListeners();
    ASSERT_TRUE(ui().PressButton("Play"));
    EXPECT_EQ(order.size(), 1u);
    EXPECT_EQ(menu.handler->played, (std::vector<int>{2, 2})) << "bound calls stay";
}

// A bad binding must leave a message in the log and call nothing. Mistakes in the data count as
// errors, a vanished target as a warning.
TEST_F(ButtonTest, BrokenBindingsAreReportedAndDoNothingElse) {
    struct Case {
        const char* name;
        const char* json;
        bool expectError;  // else a warning
        const char* fragment;
    };
    const Case cases[] = {
        {"unknown operation", R"([{"target": {"ref": 1}, "method": "OnPlya"}])", true, "has no operation 'OnPlya'"},
        {"an argument the operation cannot take", R"([{"target": {"ref": 1}, "method": "OnPlay", "argument": "two"}])",
         true, "cannot take the argument string \"two\""},
        {"a target that is gone", R"([{"target": {"ref": 2}, "method": "OnQuit"}])", false, "has no target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu menu = MakeMenu();
        // Carries a MenuHandler so that the binding to id 2 is valid when it is read; the
        // destroyed target is then the sole reason for the warning.
        GameObject& doomed = GameObject::Create("Doomed");
        doomed.AddComponent<MenuHandler>();
        testing_support::IdReferenceResolver resolver;
        resolver.Add(1, menu.handler->GetGameObject());
        resolver.Add(2, doomed);
        // Reading the field replaces the binding that MakeMenu loaded. If it were added instead,
        // OnPlay(2) would still run and played would not be empty.
        ReadField(*menu.play->GetComponent<Button>(), "onClick", c.json, resolver);
        // Has to come after the read and before the press: the reference resolves first and is
        // lost later. In the first two cases nothing points at this object.
        Object::DestroyImmediate(Ref<Object>(&doomed));

        ASSERT_TRUE(ui().PressButton("Play"));

        EXPECT_TRUE(menu.handler->played.empty());
        EXPECT_EQ(menu.handler->quits, 0);
        if (c.expectError) {
            ExpectError(c.fragment);
        } else {
            ExpectWarning(c.fragment);
        }
        // Without this, a message from one case could satisfy the check of the next.
        log().Clear();
        Object::DestroyImmediate(Ref<Object>(&menu.canvas->GetGameObject()));
        Object::DestroyImmediate(Ref<Object>(&menu.handler->GetGameObject()));
    }
}

// SetActive belongs to the GameObject itself, so a binding can call it on a panel that has no
// script of its own.
TEST_F(ButtonTest, ABindingCanShowAndHideAGameObject) {
    Menu menu = MakeMenu();
    GameObject& panel = GameObject::Create("SettingsPanel");
    testing_support::IdReferenceResolver resolver;
    resolver.Add(7, panel);
    ReadField(*menu.play->GetComponent<Button>(), "onClick",
              R"([{"target": {"ref": 7}, "method": "SetActive", "argument": false}])", resolver);

    ASSERT_TRUE(ui().PressButton("Play"));

    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(ButtonTest, BoundCallsWriteBackAsTheyWereRead) {
    Menu menu = MakeMenu();
    Button& button = *menu.play->GetComponent<Button>();
    testing_support::IdReferenceResolver resolver;
    resolver.Add(1, menu.handler->GetGameObject());
    FieldContext context;
    context.resolver = &resolver;

    // Writing needs a resolver too, to turn the target object back into id 1. The comparison is
    // between parsed values, so spacing in the JSON text plays no part.
    Value written = button.GetTypeInfo()->FindField("onClick")->write(button, context);

    EXPECT_EQ(written,
              testing_support::ParseJsonValue(R"([{"target": {"ref": 1}, "method": "OnPlay", "argument": 2}])"));
}

}  // namespace
