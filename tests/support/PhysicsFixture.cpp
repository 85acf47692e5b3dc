/*
 * Builds box and sphere objects for physics tests. Both makers set layer, position and collider
 * first and then leave the choice of body to AddBody.
 */
#include "tests/support/PhysicsFixture.h"

using namespace engine;

namespace testing_support {

void PhysicsFixture::AddBody(GameObject& object, BodyKind kind) {
    if (kind == BodyKind::Static) {
        // Static objects carry a collider but no Rigidbody, so BodyOf must not be used on them.
        return;
    }
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.SetIsKinematic(kind == BodyKind::Kinematic);
}

GameObject& PhysicsFixture::MakeBox(const std::string& name, Vector3 position, Vector3 size, BodyKind kind, int layer) {
    GameObject& object = GameObject::Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.AddComponent<BoxCollider>().SetSize(size);
    AddBody(object, kind);
    return object;
}

GameObject& PhysicsFixture::MakeSphere(const std::string& name, Vector3 position, float radius, BodyKind kind,
                                       int layer) {
    GameObject& object = GameObject::Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.AddComponent<SphereCollider>().SetRadius(radius);
    AddBody(object, kind);
    return object;
}

GameObject& PhysicsFixture::MakeGround() {
    // The box is centred at y = -0.5 and is 1 high, so its top lies at -0.5 + 0.5 = 0.
    return MakeBox("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(100.0f, 1.0f, 100.0f));
}

}  // namespace testing_support
