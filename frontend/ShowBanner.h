#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// Brings the small and the second banner up whenever its object is switched on (a results panel, a pause
// screen). Turning it off leaves the banners as they are.
class ShowBanner final : public engine::Behaviour {
public:
    // Operations callable by name: the same two banner calls, for buttons.
    void Showbanner();

    static void Describe(engine::TypeTable<ShowBanner>& table);

protected:
    void OnEnable() override;
};
