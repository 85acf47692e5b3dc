#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// The one base of every add-on component, also where the design puts an add-on class on the controller package's
// behaviour base: both bases hold only the editor's display state, so one base serves, and scene data that sets
// those fields loads on every add-on component alike. The package's own components derive from Behaviour.
// Its fields are the editor's display state for the component's panels; nothing reads them at run time.
class qvBehaviour : public engine::Behaviour {
public:
    bool openCloseEvents = false;
    bool openCloseWindow = false;
    int selectedToolbar = 0;

    static void Describe(engine::TypeTable<qvBehaviour>& table);

protected:
    qvBehaviour() = default;
};
