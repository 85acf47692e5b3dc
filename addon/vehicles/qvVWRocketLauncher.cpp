#include "addon/vehicles/qvVWRocketLauncher.h"

void qvVWRocketLauncher::Describe(engine::TypeTable<qvVWRocketLauncher>& table) {
    table.Base<qvVWLauncher>();
}
