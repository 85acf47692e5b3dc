#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <string>

namespace engine {
class TextMesh;
}

// A floating damage number: grows, rises, turns to the camera, fades after fadeTime and is gone after lifespan.
// Made by a missile's hit from its hitReport template, which sets `text`.
class Hit final : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> yellow;
    engine::Ref<engine::TextMesh> black;
    float startTime = 0.0f;
    float currentTime = 0.0f;
    float lifespan = 0.0f;
    float fadeTime = 0.0f;
    float fadeSpeed = 1.0f;
    float maxSize = 1.0f;
    float speed = 0.0f;
    std::string text;

    static void Describe(engine::TypeTable<Hit>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void SetAlpha(float alpha) const;
};
