#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vGenericAction.h"

// The add-on's button-press actions: a new nearest trigger becomes current only while no action runs, and is
// told who took it before the trigger's input is read.
class qvGenericAction : public vGenericAction {
public:
    static void Describe(engine::TypeTable<qvGenericAction>& table);

protected:
    void CheckForTriggerAction() override;
};
