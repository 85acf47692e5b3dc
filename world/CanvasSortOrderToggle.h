#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Canvas;
}

// Lifts the minimap canvas above the other canvases while this object is switched off, and puts it back while it
// is on. The canvas is the hub's, read at the creation step, so the hub's creation step runs first.
class CanvasSortOrderToggle final : public engine::Behaviour {
public:
    int enabledSortingOrder = 0;
    int disabledSortingOrder = 1001;
    engine::Ref<engine::Canvas> canvas;

    static void Describe(engine::TypeTable<CanvasSortOrderToggle>& table);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetOrder(int order) const;
};
