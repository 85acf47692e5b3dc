#include "gameplay/BoatController.h"

using namespace engine;

// The table stays empty: no fields or operations are exposed.
void BoatController::Describe(TypeTable<BoatController>& /*table*/) {}
