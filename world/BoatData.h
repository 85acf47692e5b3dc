#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
}

class Boat;

// A boat's colours: the hull's primary colour and its trim. The default livery is all zero.
struct BoatLivery {
    engine::Color primaryColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color trimColor{0.0f, 0.0f, 0.0f, 0.0f};
};

// Names a boat, its livery and who steers it; a plain record the race set-up hands around.
class BoatData final {
public:
    std::string boatName;
    BoatLivery livery;
    bool human = false;
    engine::Ref<::Boat> Boat;
    engine::Ref<engine::GameObject> BoatObject;

    void SetController(engine::Ref<engine::GameObject> boat, engine::Ref<::Boat> controller);
};
