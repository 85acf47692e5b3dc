/*
 * Turns scene and template JSON into live objects in two passes: a check that creates nothing,
 * then a build that relies on the check having passed. DataValidator walks the data, reports
 * problems with their paths, gathers ids and references, and measures size and depth, asking
 * TemplateLibrary about the templates it meets. TreeBuilder walks the same data, makes objects and
 * components, records their ids per file and sets field values aside. ReadFields then applies
 * those values, with FileResolver turning references into objects. Pending fields point into the
 * JSON data, so it must outlive the builder.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/data/JsonDocument.h"
#include "engine/scene/TemplateLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// The keys known at each level. Others draw a warning and do not fail the file, so a key the
// builder learns to read must be added here too, or it is reported as skipped.
constexpr std::string_view kSceneKeys[] = {"name", "objects"};
constexpr std::string_view kTemplateFileKeys[] = {"name", "root"};
constexpr std::string_view kObjectKeys[] = {"id",     "name",      "tag",        "layer",
                                            "active", "transform", "components", "children"};
// An instance has no tag, layer, components or children of its own; these come from the template's
// root.
constexpr std::string_view kInstanceKeys[] = {"template", "id", "name", "transform", "active"};
constexpr std::string_view kComponentKeys[] = {"type", "id", "enabled", "fields"};
constexpr std::string_view kTransformKeys[] = {"position", "rotation", "scale"};
constexpr std::string_view kUnnamed = "(unnamed)";

void Report(LogLevel level, std::string_view file, std::string_view path, std::string_view message) {
    if (path.empty()) {
        Debug::Write(level, fmt::format("SceneLoader: {}: {}", file, message));
        return;
    }
    Debug::Write(level, fmt::format("SceneLoader: {}: {}: {}", file, path, message));
}

// Builds the object paths shown in messages: "Ship" and "Wing" give "Ship/Wing", and a top-level
// object is just its name.
std::string JoinPath(std::string_view parent, std::string_view name) {
    if (parent.empty()) {
        return std::string(name);
    }
    return fmt::format("{}/{}", parent, name);
}

// The name an object shows in paths: its own, else (for a template instance) the template's.
std::string_view NameOf(const Value& node) {
    // A name of the wrong kind falls through instead of failing, so a path can still be made for
    // the message that reports it.
    if (const Value* name = node.Find("name"); name != nullptr && name->IsString()) {
        return name->AsString();
    }
    if (const Value* name = node.Find("template"); name != nullptr && name->IsString()) {
        return name->AsString();
    }
    return kUnnamed;
}

// A layer given as a number or a name; -1 when it is neither a layer in 0..31 nor a known name.
int ResolveLayer(const Value& layer) {
    if (layer.IsInt()) {
        // The range is tested in 64 bits before narrowing, so a huge number cannot wrap round to a
        // valid layer.
        std::int64_t index = layer.AsInt();
        return index >= 0 && index < LayerMask::kLayerCount ? static_cast<int>(index) : -1;
    }
    return layer.IsString() ? LayerMask::NameToLayer(layer.AsString()) : -1;
}

// First pass: checks one file's data, creating nothing. Ids are collected over the whole file before references
// are checked, so a reference may point forwards.
class DataValidator final {
public:
    explicit DataValidator(std::string_view fileName) : file_(fileName) {}

    // `depth` is the level of the list's objects: 1 for a file's top level.
    void CheckObjectList(const Value& list, std::string_view parentPath, std::string_view key, int depth = 1) {
        if (!list.IsArray()) {
            Error(parentPath, fmt::format("\"{}\" must be an array, found {}", key, list.GetKindName()));
            return;
        }
        for (const Value& node : list.AsArray()) {
            CheckObject(node, parentPath, depth);
        }
    }

    void CheckObject(const Value& node, std::string_view parentPath, int depth = 1) {
        if (!node.IsObject()) {
            Error(parentPath, fmt::format("an object entry must be a JSON object, found {}", node.GetKindName()));
            return;
        }
        std::string path = JoinPath(parentPath, NameOf(node));
        // Tested before going into the children, so the walk itself never recurses beyond the
        // limit. Later objects that are too deep are left out silently: the first one has already
        // failed the file.
        if (depth > SceneLoader::kMostDepth) {
            if (!tooDeep_) {
                Error(path, fmt::format("objects nest deeper than {} levels", SceneLoader::kMostDepth));
            }
            tooDeep_ = true;
            return;
        }
        // The mere presence of "template" makes the entry an instance, whatever the value's kind.
        // A "children" or "components" key beside it is then only warned about.
        if (node.Find("template") != nullptr) {
            CheckTemplateInstance(node, path, depth);
            return;
        }
        CountObjects(1, depth);
        CheckKeys(node, kObjectKeys, path, "an object");
        CheckName(node, path);
        CheckId(node, path);
        CheckKind(node, "tag", Value::Kind::String, path);
        CheckLayer(node, path);
        CheckKind(node, "active", Value::Kind::Bool, path);
        CheckTransform(node, path);
        if (const Value* components = node.Find("components")) {
            CheckComponents(*components, path);
        }
        if (const Value* children = node.Find("children")) {
            CheckObjectList(*children, path, "children", depth + 1);
        }
    }

    // After the whole file: one error line when it would make too many objects.
    void CheckShape() {
        // The count stops one above the limit, which is why the message says "or more".
        if (shape_.objects > SceneLoader::kMostObjects) {
            Error({}, fmt::format("would make {} objects or more, beyond the {} a file may make", shape_.objects,
                                  SceneLoader::kMostObjects));
        }
    }

    [[nodiscard]] const SceneLoader::TreeShape& GetShape() const { return shape_; }

    // Every {"ref": id} must name an id of this file.
    void CheckReferences() {
        // Must run after the whole walk. An instance adds only its own id to ids_, so a reference
        // to an id inside a template fails here, even when the template's file has that id.
        for (const PendingReference& reference : references_) {
            if (!ids_.contains(reference.id)) {
                Error(reference.path,
                      fmt::format("{}: no object or component has id {} in this file", reference.field, reference.id));
            }
        }
    }

    void CheckTopLevelKeys(const Value& file, std::span<const std::string_view> keys, std::string_view what) {
        CheckKeys(file, keys, {}, what);
    }

    // Errors are counted here and nowhere else, and HasPassed looks at that count alone. Warnings
    // do not stop a load.
    void Error(std::string_view path, std::string_view message) {
        Report(LogLevel::Error, file_, path, message);
        ++errors_;
    }

    [[nodiscard]] bool HasPassed() const { return errors_ == 0; }
    [[nodiscard]] int GetErrorCount() const { return errors_; }

private:
    // Saturates, so no sum of template instances can wrap round.
    void CountObjects(std::size_t objects, int depth) {
        // One above the limit is enough to show that it was passed. If the limit were 100, counts
        // would stop at 101: 90 objects plus an instance of 50 gives 101. Both terms of the sum
        // are at most kCap.
        constexpr std::size_t kCap = SceneLoader::kMostObjects + 1;
        shape_.objects = std::min(kCap, shape_.objects + std::min(objects, kCap));
        shape_.depth = std::max(shape_.depth, depth);
    }

    // Holds copies of the path and field label, because the check happens after the walk has left
    // the object they describe.
    struct PendingReference {
        std::int64_t id = 0;
        std::string path;
        std::string field;
    };

    void Warn(std::string_view path, std::string_view message) { Report(LogLevel::Warning, file_, path, message); }

    void CheckKeys(const Value& node, std::span<const std::string_view> keys, std::string_view path,
                   std::string_view what) {
        for (const auto& [key, value] : node.AsMembers()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                Warn(path, fmt::format("\"{}\" is not a key of {}; skipped", key, what));
            }
        }
    }

    // A missing key passes, since most keys are optional. A caller that needs the key, or reads
    // its value afterwards, has to test for its presence itself.
    bool CheckKind(const Value& node, std::string_view key, Value::Kind kind, std::string_view path) {
        const Value* value = node.Find(key);
        if (value == nullptr || value->GetKind() == kind) {
            return true;
        }
        Error(path, fmt::format("\"{}\" must be {}, found {}", key, Value::GetKindName(kind), value->GetKindName()));
        return false;
    }

    void CheckName(const Value& node, std::string_view path) {
        // A plain object must be named. A template instance may leave the name out and skips this
        // check.
        if (node.Find("name") == nullptr) {
            Error(path, "the object has no \"name\"");
            return;
        }
        CheckKind(node, "name", Value::Kind::String, path);
    }

    void CheckId(const Value& node, std::string_view path) {
        const Value* id = node.Find("id");
        if (id == nullptr || !CheckKind(node, "id", Value::Kind::Int, path)) {
            return;
        }
        // Objects, instances and components share one set of ids within a file. On a duplicate,
        // emplace keeps the first entry, so it->second is the path of the earlier user.
        auto [it, inserted] = ids_.emplace(id->AsInt(), std::string(path));
        if (!inserted) {
            Error(path, fmt::format("id {} is used twice (also by '{}')", id->AsInt(), it->second));
        }
    }

    void CheckLayer(const Value& node, std::string_view path) {
        const Value* layer = node.Find("layer");
        // Uses the same function as the builder, so a layer accepted here cannot come out as -1
        // there, as long as the layer names do not change in between. The branches below only
        // choose the message.
        if (layer == nullptr || ResolveLayer(*layer) >= 0) {
            return;
        }
        if (layer->IsInt()) {
            Error(path, fmt::format("layer {} is outside 0..31", layer->AsInt()));
        } else if (layer->IsString()) {
            Error(path,
                  fmt::format("unknown layer '{}' (layer names come from settings/layers.json)", layer->AsString()));
        } else {
            Error(path, fmt::format("\"layer\" must be a layer number or name, found {}", layer->GetKindName()));
        }
    }

    void CheckTransform(const Value& node, std::string_view path) {
        const Value* transform = node.Find("transform");
        if (transform == nullptr || !CheckKind(node, "transform", Value::Kind::Object, path)) {
            return;
        }
        CheckKeys(*transform, kTransformKeys, path, "a transform");
        // The values are decoded into locals and thrown away, just to learn whether they can be
        // read. ApplyTransform decodes them again and skips failures without a word, so this is
        // where a bad one gets reported.
        FieldContext context;
        Vector3 vector;
        Quaternion rotation;
        if (const Value* position = transform->Find("position");
            position != nullptr && !FieldCodec<Vector3>::Read(*position, vector, context)) {
            Error(path, fmt::format("transform.position: {}", context.error));
        }
        if (const Value* rotationValue = transform->Find("rotation");
            rotationValue != nullptr && !FieldCodec<Quaternion>::Read(*rotationValue, rotation, context)) {
            Error(path, fmt::format("transform.rotation: {}", context.error));
        }
        if (const Value* scale = transform->Find("scale");
            scale != nullptr && !FieldCodec<Vector3>::Read(*scale, vector, context)) {
            Error(path, fmt::format("transform.scale: {}", context.error));
        }
    }

    void CheckTemplateInstance(const Value& node, std::string_view path, int depth) {
        CheckKeys(node, kInstanceKeys, path, "a template instance");
        // The lookup below reads the name as a string, so nothing more can be checked without one.
        if (!CheckKind(node, "template", Value::Kind::String, path)) {
            return;
        }
        CheckKind(node, "name", Value::Kind::String, path);
        CheckId(node, path);
        CheckKind(node, "active", Value::Kind::Bool, path);
        CheckTransform(node, path);
        const std::string& name = node.Find("template")->AsString();
        // The template's content is not walked here. The library's answer carries its state and,
        // when valid, the object count and depth to add to this file's.
        TemplateLibrary::Lookup lookup = TemplateLibrary::Get().FindTemplateData(name);
        switch (lookup.status) {
            case TemplateLibrary::Status::Valid:
                // The template's root takes the instance's own level, hence the minus one: an
                // instance at level 3 of a template 2 levels deep reaches level 3 - 1 + 2 = 4.
                CountObjects(lookup.shape.objects, depth - 1 + lookup.shape.depth);
                // CheckObject has only tested the instance's own level, so the levels the template
                // adds below it are tested here.
                if (depth - 1 + lookup.shape.depth > SceneLoader::kMostDepth && !tooDeep_) {
                    Error(path, fmt::format("objects nest deeper than {} levels with template '{}'",
                                            SceneLoader::kMostDepth, name));
                    tooDeep_ = true;
                }
                break;
            case TemplateLibrary::Status::Missing:
                Error(path, fmt::format("template '{}' does not exist", name));
                break;
            case TemplateLibrary::Status::Invalid: Error(path, fmt::format("template '{}' has errors", name)); break;
            case TemplateLibrary::Status::IncludesItself:
                Error(path, fmt::format("template '{}' includes itself ({})", name, lookup.includeChain));
                break;
        }
    }

    void CheckComponents(const Value& components, std::string_view path) {
        if (!components.IsArray()) {
            Error(path, fmt::format("\"components\" must be an array, found {}", components.GetKindName()));
            return;
        }
        for (std::size_t i = 0; i < components.Size(); ++i) {
            // Components have no name to show in a path, so messages about malformed entries use
            // the index, counting from 0.
            CheckComponent(components.AsArray()[i], path, i);
        }
    }

    void CheckComponent(const Value& entry, std::string_view path, std::size_t index) {
        if (!entry.IsObject()) {
            Error(path, fmt::format("component #{} must be a JSON object, found {}", index, entry.GetKindName()));
            return;
        }
        const Value* typeName = entry.Find("type");
        if (typeName == nullptr || !typeName->IsString()) {
            Error(path, fmt::format("component #{} needs a \"type\" string", index));
            return;
        }
        CheckKeys(entry, kComponentKeys, path, "a component");
        CheckId(entry, path);
        CheckKind(entry, "enabled", Value::Kind::Bool, path);
        // Finds only classes already registered, so type registration has to come before any
        // validation.
        const TypeInfo* type = TypeRegistry::Global().FindByName(typeName->AsString());
        if (type == nullptr) {
            Error(path, fmt::format("unknown component class '{}'", typeName->AsString()));
            return;
        }
        // A class can be registered without a way to create it. The Transform gets a message of
        // its own because scene data sets it through a separate key.
        if (!type->create) {
            Error(path, type->type == typeid(Transform)
                            ? std::string("the Transform is set by \"transform\", not listed as a component")
                            : fmt::format("component class '{}' cannot be added from scene data", type->name));
            return;
        }
        const Value* fields = entry.Find("fields");
        if (fields == nullptr || !CheckKind(entry, "fields", Value::Kind::Object, path)) {
            return;
        }
        for (const auto& [fieldName, value] : fields->AsMembers()) {
            std::string label = fmt::format("{}.{}", type->name, fieldName);
            // The value of an unknown field is not searched for references, so a dangling one
            // inside it raises no error. ReadFields passes over the same fields.
            if (type->FindField(fieldName) == nullptr) {
                Warn(path, fmt::format("{}: unknown field, skipped", label));
                continue;
            }
            CollectReferences(value, path, label);
        }
    }

    // References hide anywhere in a field value (a list of them, say); the codecs decide the types later.
    void CollectReferences(const Value& value, std::string_view path, const std::string& label) {
        if (value.IsArray()) {
            for (const Value& item : value.AsArray()) {
                CollectReferences(item, path, label);
            }
            return;
        }
        if (!value.IsObject()) {
            return;
        }
        // "ref" is looked for before "template", in the same order as FileResolver, so an object
        // holding both is treated as a reference by id in both passes.
        if (const Value* id = value.Find("ref")) {
            if (!id->IsInt()) {
                Error(path, fmt::format("{}: a reference id must be an integer, found {}", label, id->GetKindName()));
                return;
            }
            references_.push_back({id->AsInt(), std::string(path), label});
            return;
        }
        // Only the template's existence is asked about. It adds nothing to the shape, because a
        // field points at the template's root and does not make a copy in this tree.
        if (const Value* name = value.Find("template")) {
            if (!name->IsString()) {
                Error(path, fmt::format("{}: a template name must be a string, found {}", label, name->GetKindName()));
            } else if (!TemplateLibrary::Get().HasTemplate(name->AsString())) {
                Error(path, fmt::format("{}: template '{}' does not exist", label, name->AsString()));
            }
            return;
        }
        // Neither key is present, so this is a plain group of values that may hold references
        // deeper down: {"slots": [{"ref": 3}]} still yields id 3.
        for (const auto& [key, member] : value.AsMembers()) {
            CollectReferences(member, path, label);
        }
    }

    std::string file_;
    // Maps each id to the path of the object that first used it.
    std::unordered_map<std::int64_t, std::string> ids_;
    std::vector<PendingReference> references_;
    int errors_ = 0;
    SceneLoader::TreeShape shape_;
    bool tooDeep_ = false;  // reported once
};

// The ids of one file (a scene, or one template instance) and what was made for them.
struct FileScope {
    std::string fileName;
    // Handles rather than pointers, so an object destroyed during the load resolves to null and
    // can be reported.
    std::unordered_map<std::int64_t, ObjectHandle> ids;
};

// Resolves field references while one file's objects are filled in.
class FileResolver final : public ReferenceResolver {
public:
    explicit FileResolver(const FileScope& scope) : scope_(scope) {}

    Object* ResolveReference(const Value& value, std::type_index type, std::string& error) override {
        // Three forms are accepted: "Stone" is an asset name looked up by the field's type,
        // {"ref": 7} is an object or component of this file, and {"template": "Spark"} is a
        // template's root.
        if (value.IsString()) {
            return Assets::Find(type, value.AsString(), error);
        }
        if (const Value* id = value.Find("ref")) {
            return ResolveId(*id, error);
        }
        if (const Value* name = value.Find("template"); name != nullptr && name->IsString()) {
            return TemplateLibrary::Get().FindTemplateRoot(name->AsString(), error);
        }
        error = fmt::format("expected {{\"ref\": id}}, {{\"template\": name}} or an asset name, found {}",
                            value.GetKindName());
        return nullptr;
    }

    // The resolver is used only while reading fields, so writing gives an empty value.
    Value WriteReference(const Object*) override { return Value(); }

private:
    Object* ResolveId(const Value& id, std::string& error) const {
        auto it = scope_.ids.find(id.AsInt());
        if (!id.IsInt() || it == scope_.ids.end()) {
            error = fmt::format("no object or component has id {} in this file", id.AsInt());
            return nullptr;
        }
        // The id was valid when the object was made, but something later in the load may have
        // destroyed it. That counts as an error and not as an empty reference.
        Object* object = ObjectTable::Resolve(it->second);
        if (object == nullptr) {
            error = fmt::format("the object with id {} was destroyed while loading", id.AsInt());
        }
        return object;
    }

    const FileScope& scope_;
};

// Chooses which World calls create and destroy the objects, so the two always match within one
// builder.
enum class BuildKind { Scene, Template };

// Second pass: makes every object and component of validated data, then reads every field once all of them
// exist, so references resolve in any direction.
class TreeBuilder final {
public:
    explicit TreeBuilder(BuildKind kind) : kind_(kind) {}

    FileScope& AddScope(std::string fileName) {
        scopes_.push_back(FileScope{std::move(fileName), {}});
        return scopes_.back();
    }

    // `instance`, when set, is the template instance entry whose name, transform and active flag override the
    // template root's.
    GameObject* Build(const Value& node, Transform* parent, FileScope& scope, std::string_view parentPath,
                      const Value* instance = nullptr) {
        if (!node.IsObject()) {
            return nullptr;
        }
        if (const Value* templateName = node.Find("template")) {
            return BuildInstance(node, templateName->AsString(), parent, scope);
        }
        std::string path = JoinPath(parentPath, NameOf(node));
        GameObject& object = MakeObject(node, instance, parent);
        if (const Value* id = node.Find("id")) {
            // Ids are only recorded during the build and first read in ReadFields, by which time
            // the scope is complete.
            scope.ids[id->AsInt()] = object.GetHandle();
        }
        ApplyTransform(object.GetTransform(), node.Find("transform"));
        // Applied second, so the parts given by the instance replace the root's and the rest stay.
        // A root at (1, 0, 0) with scale (2, 2, 2) and an instance that gives only position (5, 0,
        // 0) end at (5, 0, 0) with scale (2, 2, 2).
        if (instance != nullptr) {
            ApplyTransform(object.GetTransform(), instance->Find("transform"));
        }
        // An object's components are made before its children, in the order they are listed.
        if (const Value* components = node.Find("components")) {
            for (const Value& entry : components->AsArray()) {
                AddComponent(object, entry, scope, path);
            }
        }
        if (const Value* children = node.Find("children")) {
            for (const Value& child : children->AsArray()) {
                Build(child, &object.GetTransform(), scope, path);
            }
        }
        return &object;
    }

    // Reads every field; reports each refusal and carries on, so one load shows all of them.
    [[nodiscard]] bool ReadFields() {
        bool allRead = true;
        for (const PendingFields& pending : pending_) {
            // The component may have been destroyed since it was made. Its fields are then
            // skipped, and this alone does not fail the load.
            Component* component = pending.component.Resolve();
            if (component == nullptr) {
                continue;
            }
            // Each entry is resolved in the scope it came from. Two instances of one template both
            // use, say, id 1, and each must reach its own object.
            FileResolver resolver(*pending.scope);
            for (const auto& [fieldName, value] : pending.fields->AsMembers()) {
                const FieldInfo* field = pending.type->FindField(fieldName);
                if (field == nullptr) {
                    continue;  // warned about while validating
                }
                // A fresh context for each field keeps one field's error text out of the next
                // one's message.
                FieldContext context{&resolver, {}};
                if (!field->read(*component, value, context)) {
                    Report(LogLevel::Error, pending.scope->fileName, pending.path,
                           fmt::format("{}.{}: {}", pending.type->name, fieldName, context.error));
                    allRead = false;
                }
            }
        }
        return allRead;
    }

    void DestroyAll() {
        World& world = World::Current();
        // Goes from the last root made to the first. Only roots are listed, so children are left
        // to go with them, and a root that is already gone is skipped.
        for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
            GameObject* root = it->Resolve();
            if (root == nullptr) {
                continue;
            }
            if (kind_ == BuildKind::Template) {
                world.DestroyTemplate(*root);
            } else {
                world.DestroyImmediate(*root);
            }
        }
        roots_.clear();
    }

private:
    // What ReadFields needs later. fields points into the JSON data and scope into scopes_, so
    // neither may go away first; path is a copy because the builder's local string ends with its
    // call.
    struct PendingFields {
        Ref<Component> component;
        const TypeInfo* type = nullptr;
        const Value* fields = nullptr;
        std::string path;
        const FileScope* scope = nullptr;
    };

    GameObject* BuildInstance(const Value& node, const std::string& templateName, Transform* parent, FileScope& scope) {
        // For an instance the pending fields point into the library's data, so the library must
        // keep that data unchanged until ReadFields is done.
        TemplateLibrary::Lookup lookup = TemplateLibrary::Get().FindTemplateData(templateName);
        const Value* root = lookup.data != nullptr ? lookup.data->Find("root") : nullptr;
        if (!Check(root != nullptr, "SceneLoader: building a template instance that was not validated")) {
            return nullptr;
        }
        // The template's inner ids live in a scope of their own; the scene only sees the instance's id. Paths
        // inside it start at the template root, as in the template's own file.
        FileScope& inner = AddScope(TemplateLibrary::GetTemplateFileName(templateName));
        // Comes back into Build with the template's root as the node and this entry as the
        // instance. Nested instances repeat the step, each with a new scope.
        GameObject* made = Build(*root, parent, inner, {}, &node);
        if (const Value* id = node.Find("id"); id != nullptr && made != nullptr) {
            // Recorded in the outer scope, so a reference from the including file to this id
            // reaches the root object made from the template.
            scope.ids[id->AsInt()] = made->GetHandle();
        }
        return made;
    }

    GameObject& MakeObject(const Value& node, const Value* instance, Transform* parent) {
        // The instance's name and active flag are used when given, else the node's. Tag and layer
        // are read from the node alone, so an instance entry cannot change them.
        const Value* name =
            instance != nullptr && instance->Find("name") != nullptr ? instance->Find("name") : node.Find("name");
        const Value* active =
            instance != nullptr && instance->Find("active") != nullptr ? instance->Find("active") : node.Find("active");
        // An object with no "active" key is active.
        bool isActive = active == nullptr || active->AsBool();
        World& world = World::Current();
        GameObject& object = kind_ == BuildKind::Template
                                 ? world.CreateTemplateObject(name != nullptr ? name->AsString() : std::string())
                                 : world.CreateGameObject(name != nullptr ? name->AsString() : std::string(), isActive);
        // CreateTemplateObject takes no active flag, so it is set afterwards, while a scene object
        // gets it at creation.
        if (kind_ == BuildKind::Template) {
            object.SetActive(isActive);
        }
        if (parent != nullptr) {
            // Parented before ApplyTransform runs, which sets local values, so the file's
            // position, rotation and scale are relative to the parent.
            object.GetTransform().SetParent(parent, false);
        } else {
            // Only objects without a parent are listed for DestroyAll. An instance nested under
            // another object is not a root.
            roots_.emplace_back(&object);
        }
        if (const Value* tag = node.Find("tag")) {
            object.SetTag(tag->AsString());
        }
        if (const Value* layer = node.Find("layer")) {
            object.SetLayer(ResolveLayer(*layer));
        }
        return object;
    }

    // Parts that are missing or cannot be read leave the transform as it is, which is what lets an
    // instance's data be laid over the root's.
    static void ApplyTransform(Transform& transform, const Value* data) {
        if (data == nullptr) {
            return;
        }
        FieldContext context;
        Vector3 vector;
        Quaternion rotation;
        if (const Value* position = data->Find("position");
            position != nullptr && FieldCodec<Vector3>::Read(*position, vector, context)) {
            transform.SetLocalPosition(vector);
        }
        if (const Value* rotationValue = data->Find("rotation");
            rotationValue != nullptr && FieldCodec<Quaternion>::Read(*rotationValue, rotation, context)) {
            transform.SetLocalRotation(rotation);
        }
        if (const Value* scale = data->Find("scale");
            scale != nullptr && FieldCodec<Vector3>::Read(*scale, vector, context)) {
            transform.SetLocalScale(vector);
        }
    }

    void AddComponent(GameObject& object, const Value& entry, FileScope& scope, const std::string& path) {
        const Value* typeName = entry.Find("type");
        const TypeInfo* type = typeName != nullptr ? TypeRegistry::Global().FindByName(typeName->AsString()) : nullptr;
        // Skipped without a message, because validation has already reported such an entry as an
        // error.
        if (type == nullptr || !type->create) {
            return;
        }
        Component* component = type->create(object);
        if (const Value* id = entry.Find("id")) {
            // The id stands for the component itself, not the object that holds it, so a reference
            // to it resolves straight to the component.
            scope.ids[id->AsInt()] = component->GetHandle();
        }
        if (const Value* enabled = entry.Find("enabled")) {
            SetEnabled(*component, enabled->AsBool(), scope, path);
        }
        if (const Value* fields = entry.Find("fields")) {
            // An entry without fields adds nothing here, and its component keeps the values it was
            // created with.
            pending_.push_back({Ref<Component>(component), type, fields, path, &scope});
        }
    }

    static void SetEnabled(Component& component, bool enabled, const FileScope& scope, std::string_view path) {
        // Guards the cast below, which is valid only for a component that really is a Behaviour.
        if (!component.IsBehaviour()) {
            const TypeInfo* type = component.GetTypeInfo();
            Report(LogLevel::Warning, scope.fileName, path,
                   fmt::format("{} has no enabled flag; \"enabled\" is ignored", type != nullptr ? type->name : "?"));
            return;
        }
        static_cast<Behaviour&>(component).SetEnabled(enabled);
    }

    BuildKind kind_;
    std::deque<FileScope> scopes_;  // a deque, so the scopes pending fields point at stay put
    std::vector<PendingFields> pending_;
    std::vector<Ref<GameObject>> roots_;
};

}  // namespace

std::optional<Value> SceneLoader::ReadFile(const std::filesystem::path& path, std::string_view fileName) {
    // Tested first so that a missing file is reported as missing, with the path that was tried,
    // and not as malformed JSON.
    if (!std::filesystem::exists(path)) {
        Report(LogLevel::Error, fileName, {}, fmt::format("the file does not exist (looked at {})", path.string()));
        return std::nullopt;
    }
    std::string error;
    std::optional<Value> data = JsonDocument::TryReadFile(path, error);
    if (!data) {
        Report(LogLevel::Error, fileName, {}, fmt::format("malformed JSON at {}", error));
    }
    return data;
}

bool SceneLoader::ValidateScene(const Value& scene, std::string_view fileName, TreeShape* shape) {
    TemplateLibrary::Get().ForgetFailures();
    DataValidator validator(fileName);
    if (!scene.IsObject()) {
        validator.Error({}, fmt::format("a scene must be a JSON object, found {}", scene.GetKindName()));
        return false;
    }
    validator.CheckTopLevelKeys(scene, kSceneKeys, "a scene");
    if (const Value* name = scene.Find("name"); name != nullptr && !name->IsString()) {
        validator.Error({}, fmt::format("\"name\" must be a string, found {}", name->GetKindName()));
    }
    // A scene without "objects" is valid and simply makes nothing.
    if (const Value* objects = scene.Find("objects")) {
        validator.CheckObjectList(*objects, {}, "objects");
    }
    validator.CheckReferences();
    validator.CheckShape();
    // The closing line gives the total after the individual errors, such as "3 errors". The
    // caller's shape is written only on success, so after a failure it still holds what it held
    // before.
    if (!validator.HasPassed()) {
        int errors = validator.GetErrorCount();
        Report(LogLevel::Error, fileName, {}, fmt::format("not loaded: {} error{}", errors, errors == 1 ? "" : "s"));
    } else if (shape != nullptr) {
        *shape = validator.GetShape();
    }
    return validator.HasPassed();
}

bool SceneLoader::BuildScene(const Value& scene, std::string_view fileName) {
    World& world = World::Current();
    // The caller opens and closes loading, as LoadScene does. Outside it nothing is built.
    if (!Check(world.IsLoading(), "SceneLoader.BuildScene runs between World::BeginLoading and EndLoading")) {
        return false;
    }
    TreeBuilder builder(BuildKind::Scene);
    // This scope holds the scene file's own ids; template instances met during the build add
    // further scopes.
    FileScope& scope = builder.AddScope(std::string(fileName));
    if (const Value* objects = scene.Find("objects")) {
        for (const Value& node : objects->AsArray()) {
            builder.Build(node, nullptr, scope, {});
        }
    }
    // One refused field is enough to undo the whole scene, so the caller gets either all of its
    // objects or none.
    if (!builder.ReadFields()) {
        builder.DestroyAll();
        Report(LogLevel::Error, fileName, {}, "not loaded: the objects made so far were destroyed again");
        return false;
    }
    return true;
}

bool SceneLoader::LoadScene(const Value& scene, std::string_view fileName) {
    // Validation comes before BeginLoading, so a bad file leaves the world untouched.
    if (!ValidateScene(scene, fileName)) {
        return false;
    }
    World& world = World::Current();
    world.BeginLoading();
    bool built = BuildScene(scene, fileName);
    // Runs whether or not the build succeeded, so a failed scene does not leave the world in its
    // loading state.
    world.EndLoading();
    return built;
}

bool SceneLoader::ValidateTemplate(const Value& file, std::string_view fileName, TreeShape* shape) {
    DataValidator validator(fileName);
    if (!file.IsObject()) {
        validator.Error({}, fmt::format("a template must be a JSON object, found {}", file.GetKindName()));
        return false;
    }
    validator.CheckTopLevelKeys(file, kTemplateFileKeys, "a template file");
    const Value* root = file.Find("root");
    if (root == nullptr || !root->IsObject()) {
        validator.Error({}, "a template needs a \"root\" object");
        return false;
    }
    // The root counts as level 1, so the measured depth is relative to the template itself.
    // CheckTemplateInstance depends on this when it adds the depth to an instance's level.
    validator.CheckObject(*root, {});
    validator.CheckReferences();
    validator.CheckShape();
    if (validator.HasPassed() && shape != nullptr) {
        *shape = validator.GetShape();
    }
    return validator.HasPassed();
}

GameObject* SceneLoader::BuildTemplate(const Value& file, std::string_view fileName,
                                       const std::function<void(GameObject&)>& onRootMade) {
    const Value* root = file.Find("root");
    if (root == nullptr) {
        return nullptr;
    }
    TreeBuilder builder(BuildKind::Template);
    FileScope& scope = builder.AddScope(std::string(fileName));
    GameObject* made = builder.Build(*root, nullptr, scope, {});
    if (made == nullptr) {
        return nullptr;
    }
    // Called when all the objects exist but no field has been read, so the caller can record the
    // root before field values cause template lookups. If a field is then refused, this root is
    // destroyed and null is returned, so the caller must drop what it recorded.
    onRootMade(*made);
    if (!builder.ReadFields()) {
        builder.DestroyAll();
        return nullptr;
    }
    return made;
}

}  // namespace engine
