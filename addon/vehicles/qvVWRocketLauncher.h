#pragma once

#include "addon/vehicles/qvVWLauncher.h"

// The rocket mount. Declared for its carriers; its volleys come with the vehicle weapons.
class qvVWRocketLauncher : public qvVWLauncher {
public:
    static void Describe(engine::TypeTable<qvVWRocketLauncher>& table);

protected:
    qvVWRocketLauncher() = default;
};
