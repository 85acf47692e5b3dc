/*
 * Folds a scene's part files into one scene value before it is validated and built. TryCompose
 * takes the list of parts out of the scene, reads each part and hands them all to FoldParts, which
 * grows the scene's object list in place. Lookups walk that growing tree, so later steps find what
 * earlier ones brought. The first fault is logged and ends the whole fold. Nothing is rolled back,
 * because TryCompose works on its own scene value and returns nullopt in place of a half-folded
 * one.
 */
#include "engine/scene/SceneParts.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

// The keys a part may have at its top level. "parts" is not among them, so a part cannot bring in
// parts of its own.
constexpr std::string_view kPartKeys[] = {"objects", "patches", "additions"};
constexpr std::string_view kAdditionKeys[] = {"object", "components", "children"};

// Depth-first search over an object list (children included) for the component entry with this id.
Value* FindComponentEntry(Value& objects, std::int64_t id) {
    // Anything but an array counts as an empty list, both at the top and for a malformed
    // "children" further down.
    if (!objects.IsArray()) {
        return nullptr;
    }
    for (Value& object : objects.AsArray()) {
        if (Value* components = object.Find("components"); components != nullptr && components->IsArray()) {
            for (Value& component : components->AsArray()) {
                const Value* componentId = component.Find("id");
                // The first match wins, an object's own components before those of its children.
                // The pointer leads into the tree, so it has to be used before a list it lies in
                // grows, which can move the entries.
                if (componentId != nullptr && componentId->IsInt() && componentId->AsInt() == id) {
                    return &component;
                }
            }
        }
        if (Value* children = object.Find("children")) {
            if (Value* found = FindComponentEntry(*children, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Depth-first search over an object list (children included) for the object entry with this id.
Value* FindObjectEntry(Value& objects, std::int64_t id) {
    if (!objects.IsArray()) {
        return nullptr;
    }
    for (Value& object : objects.AsArray()) {
        // Only the ids of object entries are compared, so an addition that gives a component's id
        // finds nothing here.
        const Value* objectId = object.Find("id");
        if (objectId != nullptr && objectId->IsInt() && objectId->AsInt() == id) {
            return &object;
        }
        if (Value* children = object.Find("children")) {
            if (Value* found = FindObjectEntry(*children, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Makes the list when the object has none, so an addition also works on an object written without
// "components" or "children". Returns false when something other than an array is already there.
// The items must be an array, which ApplyAddition checks first.
bool AppendTo(Value& target, std::string_view key, const Value& items) {
    if (target.Find(key) == nullptr) {
        target.Set(std::string(key), Value::MakeArray());
    }
    Value& list = *target.Find(key);
    if (!list.IsArray()) {
        return false;
    }
    for (const Value& item : items.AsArray()) {
        list.AsArray().push_back(item);
    }
    return true;
}

// An addition hangs more components and children on an object of the scene or of any part.
bool ApplyAddition(Value& objects, const Value& addition, std::string_view partFile, std::size_t index) {
    const Value* id = addition.IsObject() ? addition.Find("object") : nullptr;
    if (id == nullptr || !id->IsInt()) {
        Debug::LogError("SceneLoader: {}: addition {} needs an int \"object\"", partFile, index);
        return false;
    }
    // The keys are all checked before anything is appended. A misspelled key is reported here,
    // where the lookups further down would silently pass over it.
    for (const auto& [key, value] : addition.AsMembers()) {
        if (std::find(std::begin(kAdditionKeys), std::end(kAdditionKeys), key) == std::end(kAdditionKeys)) {
            Debug::LogError("SceneLoader: {}: addition {} has an unknown key \"{}\"", partFile, index, key);
            return false;
        }
        if (key != "object" && !value.IsArray()) {
            Debug::LogError("SceneLoader: {}: addition {}: \"{}\" must be an array", partFile, index, key);
            return false;
        }
    }
    Value* object = FindObjectEntry(objects, id->AsInt());
    if (object == nullptr) {
        Debug::LogError("SceneLoader: {}: addition {} names object {}, which the scene does not have", partFile, index,
                        id->AsInt());
        return false;
    }
    // Both keys are optional, and an addition with neither changes nothing.
    for (std::string_view key : {std::string_view("components"), std::string_view("children")}) {
        const Value* items = addition.Find(key);
        if (items != nullptr && !AppendTo(*object, key, *items)) {
            Debug::LogError("SceneLoader: {}: addition {}: object {} has a malformed \"{}\"", partFile, index,
                            id->AsInt(), key);
            return false;
        }
    }
    return true;
}

// Hands the entries of one list to apply and stops at the first refusal. A part without the list
// is fine. The index counts from 0 and serves the error lines.
bool ApplyList(Value& objects, const Value& part, std::string_view key, std::string_view partFile,
               bool (*apply)(Value&, const Value&, std::string_view, std::size_t)) {
    const Value* list = part.Find(key);
    if (list == nullptr) {
        return true;
    }
    if (!list->IsArray()) {
        Debug::LogError("SceneLoader: {}: \"{}\" must be an array", partFile, key);
        return false;
    }
    for (std::size_t i = 0; i < list->Size(); ++i) {
        if (!apply(objects, list->AsArray()[i], partFile, i)) {
            return false;
        }
    }
    return true;
}

// Adds fields but never replaces one. If component 12 already has "speed", a patch with "mass" is
// taken and one with "speed" is refused, whether the scene or an earlier patch set it. Fields
// ahead of the refused one are set by then, which does no harm because TryCompose gives up the
// whole scene.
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
        Debug::LogError("SceneLoader: {}: patch {} names component {}, which the scene does not have", partFile, index,
                        id->AsInt());
        return false;
    }
    // A component entry may leave out "fields", so an empty object is made for the patch to write
    // into.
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

// Runs before a part is used in any other way, so the later steps can rely on it being an object.
// An unknown key is an error because the fold looks lists up by name and would otherwise ignore a
// misspelled one without a word.
bool CheckPartKeys(const Value& part, std::string_view partFile) {
    if (!part.IsObject()) {
        Debug::LogError("SceneLoader: {}: a scene part must be a JSON object, found {}", partFile, part.GetKindName());
        return false;
    }
    for (const auto& [key, value] : part.AsMembers()) {
        if (std::find(std::begin(kPartKeys), std::end(kPartKeys), key) == std::end(kPartKeys)) {
            Debug::LogError(
                "SceneLoader: {}: unknown key \"{}\" (a part has \"objects\", \"additions\" and "
                "\"patches\")",
                partFile, key);
            return false;
        }
    }
    return true;
}

// The part's objects go to the end of the scene's top-level list, so their order follows the order
// of the part names. The target must already be an array, which TryCompose makes certain.
bool AppendObjects(Value& objects, const Value& part, std::string_view partFile) {
    const Value* partObjects = part.Find("objects");
    if (partObjects == nullptr) {
        return true;
    }
    if (!partObjects->IsArray()) {
        Debug::LogError("SceneLoader: {}: \"objects\" must be an array", partFile);
        return false;
    }
    for (const Value& object : partObjects->AsArray()) {
        objects.AsArray().push_back(object);
    }
    return true;
}

// One part as read from its file. ApplyAdditions keeps pointers to these, so the vector that holds
// them must not change while it runs.
struct PartFile {
    std::string fileName;  // as error lines name it
    Value data;
};

// An addition may hang on a child that another part's addition brings. Rather than depend on the order the parts
// are read in, additions whose object is not there yet wait for the next pass; a pass that places none of the
// waiting ones ends the fold, and the first of them is reported as the error it is.
bool ApplyAdditions(Value& objects, const std::vector<PartFile>& parts) {
    // An addition not placed yet, kept as its part and its position there, so an error found in a
    // later pass still names the right file and index.
    struct Waiting {
        const PartFile* part = nullptr;
        std::size_t index = 0;
    };
    std::vector<Waiting> waiting;
    for (const PartFile& part : parts) {
        const Value* list = part.data.Find("additions");
        if (list == nullptr) {
            continue;
        }
        if (!list->IsArray()) {
            Debug::LogError("SceneLoader: {}: \"additions\" must be an array", part.fileName);
            return false;
        }
        for (std::size_t i = 0; i < list->Size(); ++i) {
            waiting.push_back({&part, i});
        }
    }
    // Say part A adds to object 20, which part B's addition brings as a child of object 5. The
    // first pass puts A off and places B, leaving one of two; the second finds object 20 and
    // places A. Another pass is made only if the list got shorter, so the loop ends.
    while (!waiting.empty()) {
        std::vector<Waiting> next;
        for (const Waiting& entry : waiting) {
            const Value& addition = entry.part->data.Find("additions")->AsArray()[entry.index];
            const Value* id = addition.IsObject() ? addition.Find("object") : nullptr;
            // Only an addition with a proper id whose object is not found is put off. One without
            // an int "object" goes straight on to ApplyAddition and is reported there, as waiting
            // would not help it.
            if (id != nullptr && id->IsInt() && FindObjectEntry(objects, id->AsInt()) == nullptr) {
                next.push_back(entry);
                continue;
            }
            if (!ApplyAddition(objects, addition, entry.part->fileName, entry.index)) {
                return false;
            }
        }
        // Equal sizes mean that every entry was put off, so next is not empty and front is valid.
        // The call below fails to find the object, logs that and returns false.
        if (next.size() == waiting.size()) {
            const Waiting& first = next.front();
            return ApplyAddition(objects, first.part->data.Find("additions")->AsArray()[first.index],
                                 first.part->fileName, first.index);
        }
        waiting = std::move(next);
    }
    return true;
}

// Every part's objects first, then every addition, then every patch: a part may add to or patch what any other
// part brings, whatever order the parts are read in.
bool FoldParts(Value& objects, const std::vector<PartFile>& parts) {
    for (const PartFile& part : parts) {
        if (!CheckPartKeys(part.data, part.fileName) || !AppendObjects(objects, part.data, part.fileName)) {
            return false;
        }
    }
    if (!ApplyAdditions(objects, parts)) {
        return false;
    }
    for (const PartFile& part : parts) {
        if (!ApplyList(objects, part.data, "patches", part.fileName, ApplyPatch)) {
            return false;
        }
    }
    return true;
}

// "*" stands for every <scene>.<part>.json beside the scene file, in name order.
std::optional<std::vector<std::string>> ListPartNames(const Value& parts, const std::filesystem::path& scenesFolder,
                                                      std::string_view fileName) {
    std::vector<std::string> names;
    if (parts.IsString() && parts.AsString() == "*") {
        // For "scenes/GamePlay.json" the prefix is "GamePlay.", with the dot, so the files of a
        // scene named "GamePlay2" do not match.
        std::string prefix = std::filesystem::path(fileName).stem().string() + ".";
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(scenesFolder, error)) {
            std::string name = entry.path().filename().string();
            // The scene's own file starts with the prefix too, and the length test keeps it out:
            // "GamePlay." has 9 characters and ".json" 5, so a name needs more than 14.
            // "GamePlay.json" has 13, "GamePlay.Stones.json" has 20.
            if (entry.path().extension() == ".json" && name.starts_with(prefix) && name.size() > prefix.size() + 5) {
                names.push_back(entry.path().stem().string());
            }
        }
        // Directory iteration comes in no set order; sorting keeps the order of the folded objects
        // the same from run to run.
        std::sort(names.begin(), names.end());
        return names;
    }
    if (!parts.IsArray()) {
        Debug::LogError("SceneLoader: {}: \"parts\" must be \"*\" or an array of part names", fileName);
        return std::nullopt;
    }
    // Listed names keep their given order and are used as written, without the scene name put in
    // front. One with a slash or two dots in a row is refused, as is an empty one.
    for (const Value& name : parts.AsArray()) {
        if (!name.IsString() || name.AsString().empty() || name.AsString().find('/') != std::string::npos ||
            name.AsString().find("..") != std::string::npos) {
            Debug::LogError("SceneLoader: {}: a part is named by a plain file name, found {}", fileName,
                            name.IsString() ? name.AsString() : std::string(name.GetKindName()));
            return std::nullopt;
        }
        names.push_back(name.AsString());
    }
    return names;
}

}  // namespace

std::optional<Value> SceneParts::TryCompose(Value scene, const std::filesystem::path& scenesFolder,
                                            std::string_view fileName) {
    if (!scene.IsObject() || scene.Find("parts") == nullptr) {
        return scene;
    }
    // Copied before the erase below destroys the original. The composed scene no longer has the
    // key.
    Value partsEntry = *scene.Find("parts");
    scene.AsMembers().erase(std::find_if(scene.AsMembers().begin(), scene.AsMembers().end(),
                                         [](const auto& member) { return member.first == "parts"; }));
    std::optional<std::vector<std::string>> names = ListPartNames(partsEntry, scenesFolder, fileName);
    if (!names) {
        return std::nullopt;
    }
    // A scene may leave its objects entirely to its parts, so a missing list becomes an empty one
    // for them to fill.
    if (scene.Find("objects") == nullptr) {
        scene.Set("objects", Value::MakeArray());
    }
    Value& objects = *scene.Find("objects");
    if (!objects.IsArray()) {
        return scene;  // the validator names this fault
    }
    // All parts are read before any is folded, as an addition or patch may reach into any other
    // part. One that cannot be read refuses the whole scene.
    std::vector<PartFile> parts;
    for (const std::string& name : *names) {
        std::string partFile = "scenes/" + name + ".json";
        std::optional<Value> part = SceneLoader::ReadFile(scenesFolder / (name + ".json"), partFile);
        if (!part) {
            Debug::LogError("SceneLoader: {}: part '{}' was not folded in", fileName, name);
            return std::nullopt;
        }
        parts.push_back({partFile, std::move(*part)});
    }
    if (!FoldParts(objects, parts)) {
        Debug::LogError("SceneLoader: {}: its parts were not folded in", fileName);
        return std::nullopt;
    }
    return scene;
}

}  // namespace engine
