#include "engine/scene/SceneParts.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kPartKeys[] = {"objects", "extend", "patches"};
constexpr std::string_view kExtendKeys[] = {"object", "components", "children"};

[[nodiscard]] bool HasId(const Value& entry, std::int64_t id) {
    const Value* entryId = entry.Find("id");
    return entryId != nullptr && entryId->IsInt() && entryId->AsInt() == id;
}

// Depth-first search over an object list (children included): the first entry `visit` finds in an object.
template <typename Visit>
Value* SearchObjects(Value& objects, const Visit& visit) {
    if (!objects.IsArray()) {
        return nullptr;
    }
    for (Value& object : objects.AsArray()) {
        if (Value* found = visit(object)) {
            return found;
        }
        if (Value* children = object.Find("children")) {
            if (Value* found = SearchObjects(*children, visit)) {
                return found;
            }
        }
    }
    return nullptr;
}

Value* FindComponentEntry(Value& objects, std::int64_t id) {
    return SearchObjects(objects, [id](Value& object) -> Value* {
        Value* components = object.Find("components");
        if (components == nullptr || !components->IsArray()) {
            return nullptr;
        }
        for (Value& component : components->AsArray()) {
            if (HasId(component, id)) {
                return &component;
            }
        }
        return nullptr;
    });
}

Value* FindObjectEntry(Value& objects, std::int64_t id) {
    return SearchObjects(objects, [id](Value& object) { return HasId(object, id) ? &object : nullptr; });
}

// Appends the entry's components and children to an object of the scene or of an earlier part, so a feature can
// put its components on an object it does not own (the hero, say) without editing that object's file.
bool ApplyExtension(Value& objects, const Value& extension, std::string_view partFile, std::size_t index) {
    const Value* id = extension.IsObject() ? extension.Find("object") : nullptr;
    if (id == nullptr || !id->IsInt()) {
        Debug::LogError("SceneLoader: {}: extension {} needs an int \"object\"", partFile, index);
        return false;
    }
    for (const auto& [key, value] : extension.AsMembers()) {
        if (std::find(std::begin(kExtendKeys), std::end(kExtendKeys), key) == std::end(kExtendKeys)) {
            Debug::LogError("SceneLoader: {}: extension {} has an unknown key \"{}\" (it has \"object\", "
                            "\"components\" and \"children\")",
                            partFile, index, key);
            return false;
        }
        if (key != "object" && !value.IsArray()) {
            Debug::LogError("SceneLoader: {}: extension {}: \"{}\" must be an array", partFile, index, key);
            return false;
        }
    }
    Value* object = FindObjectEntry(objects, id->AsInt());
    if (object == nullptr) {
        Debug::LogError("SceneLoader: {}: extension {} names object {}, which the scene does not have", partFile,
                        index, id->AsInt());
        return false;
    }
    for (std::string_view key : {std::string_view("components"), std::string_view("children")}) {
        const Value* added = extension.Find(key);
        if (added == nullptr) {
            continue;
        }
        if (object->Find(key) == nullptr) {
            object->Set(std::string(key), Value::MakeArray());
        }
        Value& list = *object->Find(key);
        if (!list.IsArray()) {
            return true;  // the validator names this fault in the object itself
        }
        for (const Value& entry : added->AsArray()) {
            list.AsArray().push_back(entry);
        }
    }
    return true;
}

bool ApplyPatch(Value& objects, const Value& patch, std::string_view partFile, std::size_t index) {
    const Value* id = patch.Find("component");
    const Value* fields = patch.Find("fields");
    if (id == nullptr || !id->IsInt() || fields == nullptr || !fields->IsObject()) {
        Debug::LogError("SceneLoader: {}: patch {} needs an int \"component\" and a \"fields\" object", partFile,
                        index);
        return false;
    }
    Value* component = FindComponentEntry(objects, id->AsInt());
    if (component == nullptr) {
        Debug::LogError("SceneLoader: {}: patch {} names component {}, which the scene does not have", partFile,
                        index, id->AsInt());
        return false;
    }
    if (component->Find("fields") == nullptr) {
        component->Set("fields", Value::MakeObject());
    }
    Value& target = *component->Find("fields");
    for (const auto& [name, value] : fields->AsMembers()) {
        if (target.Find(name) != nullptr) {
            Debug::LogError("SceneLoader: {}: patch {} sets '{}' of component {}, which is already set", partFile,
                            index, name, id->AsInt());
            return false;
        }
        target.Set(name, value);
    }
    return true;
}

using EntryStep = bool (*)(Value& objects, const Value& entry, std::string_view partFile, std::size_t index);

// Runs `step` on each entry of the part's list `key`, stopping at the first that fails; no list is no work.
bool ApplyEach(Value& objects, const Value& part, std::string_view key, std::string_view partFile, EntryStep step) {
    const Value* entries = part.Find(key);
    if (entries == nullptr) {
        return true;
    }
    if (!entries->IsArray()) {
        Debug::LogError("SceneLoader: {}: \"{}\" must be an array", partFile, key);
        return false;
    }
    for (std::size_t i = 0; i < entries->Size(); ++i) {
        if (!step(objects, entries->AsArray()[i], partFile, i)) {
            return false;
        }
    }
    return true;
}

bool FoldPart(Value& objects, const Value& part, std::string_view partFile) {
    if (!part.IsObject()) {
        Debug::LogError("SceneLoader: {}: a scene part must be a JSON object, found {}", partFile, part.GetKindName());
        return false;
    }
    for (const auto& [key, value] : part.AsMembers()) {
        if (std::find(std::begin(kPartKeys), std::end(kPartKeys), key) == std::end(kPartKeys)) {
            Debug::LogError("SceneLoader: {}: unknown key \"{}\" (a part has \"objects\", \"extend\" and "
                            "\"patches\")",
                            partFile, key);
            return false;
        }
    }
    if (const Value* partObjects = part.Find("objects")) {
        if (!partObjects->IsArray()) {
            Debug::LogError("SceneLoader: {}: \"objects\" must be an array", partFile);
            return false;
        }
        for (const Value& object : partObjects->AsArray()) {
            objects.AsArray().push_back(object);
        }
    }
    return ApplyEach(objects, part, "extend", partFile, ApplyExtension) &&
           ApplyEach(objects, part, "patches", partFile, ApplyPatch);
}

}  // namespace

std::optional<Value> SceneParts::TryCompose(Value scene, const std::filesystem::path& scenesFolder,
                                            std::string_view fileName) {
    if (!scene.IsObject() || scene.Find("parts") == nullptr) {
        return scene;
    }
    Value parts = *scene.Find("parts");
    scene.AsMembers().erase(std::find_if(scene.AsMembers().begin(), scene.AsMembers().end(),
                                         [](const auto& member) { return member.first == "parts"; }));
    if (!parts.IsArray()) {
        Debug::LogError("SceneLoader: {}: \"parts\" must be an array of part names", fileName);
        return std::nullopt;
    }
    if (scene.Find("objects") == nullptr) {
        scene.Set("objects", Value::MakeArray());
    }
    Value& objects = *scene.Find("objects");
    if (!objects.IsArray()) {
        return scene;  // the validator names this fault
    }
    for (const Value& name : parts.AsArray()) {
        if (!name.IsString() || name.AsString().empty() || name.AsString().find('/') != std::string::npos ||
            name.AsString().find("..") != std::string::npos) {
            Debug::LogError("SceneLoader: {}: a part is named by a plain file name, found {}", fileName,
                            name.IsString() ? name.AsString() : std::string(name.GetKindName()));
            return std::nullopt;
        }
        std::string partFile = "scenes/" + name.AsString() + ".json";
        std::optional<Value> part = SceneLoader::ReadFile(scenesFolder / (name.AsString() + ".json"), partFile);
        if (!part || !FoldPart(objects, *part, partFile)) {
            Debug::LogError("SceneLoader: {}: part '{}' was not folded in", fileName, name.AsString());
            return std::nullopt;
        }
    }
    return scene;
}

}  // namespace engine
