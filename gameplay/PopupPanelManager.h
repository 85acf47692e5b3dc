#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// Maps mission names to their popup panels and keeps at most one of them open. One in the scene; a later one
// destroys its own object. The mission trigger volumes open the panels by name.
class PopupPanelManager final : public engine::Behaviour {
public:
    struct MissionPopup {
        std::string missionName;
        engine::Ref<engine::GameObject> popupPanel;

        template <typename Self, typename Fn>
        static void ForEachField(Self& self, Fn&& fn) {
            fn("missionName", self.missionName);
            fn("popupPanel", self.popupPanel);
        }
    };

    static inline engine::Ref<PopupPanelManager> Instance;

    std::vector<MissionPopup> missionPopups;  // the first entry of a name wins
    engine::Ref<engine::GameObject> activePanel;

    // Shows the first panel named `missionName` exactly, hiding the one open before; the time scale is left as
    // it is.
    void ShowPopup(std::string missionName);
    // Hides the open panel and sets the time scale back to 1.
    void CloseActivePopup();

    static void Describe(engine::TypeTable<PopupPanelManager>& table);

protected:
    void Awake() override;
};

template <>
struct engine::FieldCodec<PopupPanelManager::MissionPopup> {
    static bool Read(const Value& data, PopupPanelManager::MissionPopup& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a mission popup object");
    }
    static Value Write(const PopupPanelManager::MissionPopup& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};
