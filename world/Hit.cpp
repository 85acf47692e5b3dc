/*
 * Animates a damage text from its age on the fixed clock. Each frame the age decides removal,
 * alpha and size, then the text rises, takes the camera's rotation and copies its string into both
 * meshes.
 */
#include "world/Hit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

constexpr float kGrowthRate = 3.0f;   // scale per second
constexpr float kStartScale = 0.01f;  // seconds' worth of growth shown at once

}  // namespace

void Hit::Start() {
    startTime = Time::fixedTime();
}

void Hit::Update() {
    currentTime = Time::fixedTime() - startTime;
    if (currentTime > lifespan) {
        Object::Destroy(Ref<Object>(&GetGameObject()));
    }
    // A fade speed of 0 from the scene would divide by zero; such a text simply vanishes at its lifespan.
    if (currentTime > fadeTime && fadeSpeed != 0.0f) {
        // Alpha falls in a straight line to 0 at twice fadeTime. With fadeTime 1 and fadeSpeed
        // 0.5, age 1.25 gives 1.5 and age 1.75 gives 0.5; a larger fadeSpeed means a fainter text.
        SetAlpha((fadeTime - (currentTime - fadeTime)) / fadeSpeed);
    }
    Transform& self = GetTransform();
    // Size comes from age, not from the last size: age 0 gives 0.03 and age 0.99 gives 3. Growth
    // stops once x reaches maxSize.
    if (self.GetLocalScale().x < maxSize) {
        const float scale = (currentTime + kStartScale) * kGrowthRate;
        self.SetLocalScale(Vector3(scale, scale, scale));
    }
    self.SetPosition(self.GetPosition() + Vector3::up * speed * Time::deltaTime());
    if (const Camera* camera = Camera::main()) {
        self.SetRotation(camera->GetTransform().GetRotation());
    }
    for (const Ref<TextMesh>* mesh : {&yellow, &black}) {
        if (TextMesh* resolved = mesh->Resolve()) {
            resolved->text = text;
        }
    }
}

void Hit::SetAlpha(float alpha) const {
    for (const Ref<TextMesh>* mesh : {&yellow, &black}) {
        if (TextMesh* resolved = mesh->Resolve()) {
            resolved->color.a = alpha;
        }
    }
}

void Hit::Describe(TypeTable<Hit>& table) {
    table.Field("yellow", &Hit::yellow);
    table.Field("black", &Hit::black);
    table.Field("lifespan", &Hit::lifespan);
    table.Field("fadeTime", &Hit::fadeTime);
    table.Field("fadeSpeed", &Hit::fadeSpeed);
    table.Field("maxSize", &Hit::maxSize);
    table.Field("speed", &Hit::speed);
    table.Field("text", &Hit::text);
}
