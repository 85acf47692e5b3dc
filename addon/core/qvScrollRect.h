#pragma once

#include "engine/core/TypeTable.h"
#include "engine/ui/ScrollRect.h"

// A scroll view whose dragging can be switched off (while a list is being filled, or during a tutorial step)
// without disabling the view itself.
class qvScrollRect final : public engine::ScrollRect {
public:
    bool useDrag = true;

    // A drag begins only with useDrag on.
    void OnBeginDrag(const engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeTable<qvScrollRect>& table);
};
