/*
 * Connects template lookup to the asset system: the loader passes the requested name and the error
 * string on to FindTemplateRoot.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TemplateLibrary.h"

#include <string>

namespace engine {

void RegisterSceneTypes(TypeRegistry& /*registry*/) {
    Assets::RegisterLoader(typeid(GameObject), [](const std::string& name, std::string& error) -> Object* {
        return TemplateLibrary::Get().FindTemplateRoot(name, error);
    });
}

}  // namespace engine
