#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// The base of the add-on's scene components. Its fields are the editor's display state for the component's
// panels; nothing reads them at run time, they are kept so scene data that sets them still loads.
class qvBehaviour : public engine::Behaviour {
public:
    bool openCloseEvents = false;
    bool openCloseWindow = false;
    int selectedToolbar = 0;

    static void Describe(engine::TypeTable<qvBehaviour>& table);

protected:
    qvBehaviour() = default;
};
