/*
 * Creates sprites under a name, either directly with a given size or through a loader that the
 * asset store can call with just the name.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Assets.h"

#include <memory>

namespace engine {

Sprite::Sprite(std::string name, Vector2 size) : size_(size) {
    SetName(std::move(name));
}

Ref<Sprite> Sprite::Create(const std::string& name, Vector2 size) {
    return Ref<Sprite>(&Assets::Add(name, std::make_unique<Sprite>(name, size)));
}

void Sprite::RegisterLoader() {
    Assets::RegisterLoader(typeid(Sprite), [](const std::string& name, std::string& /*error*/) -> Object* {
        // Any name succeeds, so the error text is left untouched.
        return &Assets::Own(std::make_unique<Sprite>(name, kDefaultSize));
    });
}

}  // namespace engine
