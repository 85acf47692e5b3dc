/*
 * Scatters the pieces of a body when it is enabled and sets a timer that removes the whole object.
 * The timer is started first and does not depend on how many pieces still resolve.
 */
#include "world/Deadbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void Deadbody::OnEnable() {
    if (DestroyTime != 0.0f) {
        Invoke("offObj", DestroyTime);
    }
    for (const Ref<Rigidbody>& piece : rigidbody) {
        Rigidbody* body = piece.Resolve();
        if (body == nullptr) {
            continue;
        }
        if (AddRandomForce) {
            // Each piece draws its own factor, so the pieces part at different strengths along one
            // line. Direction is not normalized, so its length scales the push too: a draw of 50
            // with the default Direction gives (5, 50, 7.5).
            body->AddForce(Direction * Random::Range(RandomMinForce, RandomMaxForce));
        }
        if (AddRandomTouque) {
            // Here Direction serves as the spin axis, with a draw separate from the one for the
            // push.
            body->AddTorque(Direction * Random::Range(MinTorque, MaxTorque));
        }
    }
}

void Deadbody::offObj() {
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void Deadbody::Describe(TypeTable<Deadbody>& table) {
    table.Field("DestroyTime", &Deadbody::DestroyTime);
    table.Field("AddRandomForce", &Deadbody::AddRandomForce);
    table.Field("AddRandomTouque", &Deadbody::AddRandomTouque);
    table.Field("Direction", &Deadbody::Direction);
    table.Field("RandomMinForce", &Deadbody::RandomMinForce);
    table.Field("RandomMaxForce", &Deadbody::RandomMaxForce);
    table.Field("MinTorque", &Deadbody::MinTorque);
    table.Field("MaxTorque", &Deadbody::MaxTorque);
    table.Field("rigidbody", &Deadbody::rigidbody);
    table.Field("allpositions", &Deadbody::allpositions);
    table.Operation("offObj", &Deadbody::offObj);
}
