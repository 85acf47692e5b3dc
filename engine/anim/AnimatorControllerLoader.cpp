/*
 * Turns the JSON text of an animator controller into an AnimatorController. LoadFile reads the
 * text and passes it to LoadText, which parses it and lets ControllerBuilder walk the document,
 * feeding each item to the controller's Add calls. Problems found in the data and refusals from
 * those calls gather in one DataFileReader, so reading goes on past a bad item and one load can
 * report several mistakes. Only at the end does LoadText look at that reader and either hand the
 * controller out or drop it. The registered asset loader takes the same path and then gives the
 * result to the asset store.
 */
#include "engine/anim/AnimatorControllerLoader.h"

#include "engine/anim/AnimationEventReader.h"
#include "engine/core/Assets.h"
#include "engine/data/DataFileReader.h"
#include "engine/data/JsonDocument.h"

#include <fmt/format.h>

#include <cctype>

namespace engine {
namespace {

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold for non-ASCII bytes.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Case is ignored, so "Float" and "float" both match. Other text, the empty string included, gives
// nullopt and the caller decides what to report.
std::optional<AnimatorControllerParameterType> ParseParameterType(std::string_view name) {
    std::string lower = Lowercase(name);
    if (lower == "float") {
        return AnimatorControllerParameterType::Float;
    }
    if (lower == "int") {
        return AnimatorControllerParameterType::Int;
    }
    if (lower == "bool") {
        return AnimatorControllerParameterType::Bool;
    }
    if (lower == "trigger") {
        return AnimatorControllerParameterType::Trigger;
    }
    return std::nullopt;
}

// Unlike parameter types, mode names must match in case: "greater" gives nullopt.
std::optional<AnimatorConditionMode> ParseConditionMode(std::string_view name) {
    if (name == "If") {
        return AnimatorConditionMode::If;
    }
    if (name == "IfNot") {
        return AnimatorConditionMode::IfNot;
    }
    if (name == "Greater") {
        return AnimatorConditionMode::Greater;
    }
    if (name == "Less") {
        return AnimatorConditionMode::Less;
    }
    if (name == "Equals") {
        return AnimatorConditionMode::Equals;
    }
    if (name == "NotEqual") {
        return AnimatorConditionMode::NotEqual;
    }
    return std::nullopt;
}

// Builds the item label for error lines: "parameters[0]" and "Speed" give "parameters[0] 'Speed'".
// With an empty name the index alone identifies the item.
std::string Quoted(std::string_view prefix, std::string_view name) {
    return name.empty() ? std::string(prefix) : fmt::format("{} '{}'", prefix, name);
}

// Builds one controller from its parsed document, reporting through the reader.
class ControllerBuilder final {
public:
    // Both references are kept, not owned, so the reader and controller must outlive the builder.
    // LoadText uses it as a temporary within one statement.
    ControllerBuilder(DataFileReader& reader, AnimatorController& controller)
        : reader_(reader), controller_(controller) {}

    // Parameters go in before layers because speed parameters and transition conditions refer to
    // them by name. The method returns nothing; success is judged later from the reader's errors.
    void Build(const Value& document) {
        if (!reader_.CheckObject(document, {"parameters", "layers"}, "")) {
            return;
        }
        const Value::Array& parameters = reader_.ReadArray(document, "parameters", "");
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            ReadParameter(parameters[i], fmt::format("parameters[{}]", i));
        }
        const Value::Array& layers = reader_.ReadArray(document, "layers", "");
        // An empty parameter list is accepted, but a controller without layers is an error.
        if (layers.empty()) {
            reader_.AddError("", "\"layers\" must list at least one layer");
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            ReadLayer(layers[i], fmt::format("layers[{}]", i));
        }
    }

private:
    void ReadParameter(const Value& data, const std::string& at) {
        if (!reader_.CheckObject(data, {"name", "type", "default"}, at)) {
            return;
        }
        AnimatorControllerParameter parameter;
        parameter.name = reader_.ReadRequiredString(data, "name", at);
        // The name is read with the bare index as its label; from here on errors can show the name
        // too.
        std::string item = Quoted(at, parameter.name);
        std::string typeName = reader_.ReadRequiredString(data, "type", item);
        std::optional<AnimatorControllerParameterType> type = ParseParameterType(typeName);
        if (!type) {
            // An empty type name gets no message here, only an unknown one does. The parameter is
            // dropped in both cases.
            if (!typeName.empty()) {
                reader_.AddError(item, fmt::format("type '{}' is not float, int, bool or trigger", typeName));
            }
            return;
        }
        parameter.type = *type;
        ReadParameterDefault(data, item, parameter);
        Report(item, controller_.AddParameter(std::move(parameter)));
    }

    // Needs `parameter.type` set first, as the type decides how "default" is read and which field
    // receives it; the other default fields keep their zero values. Bool and trigger share one
    // field, so a trigger with "default": true starts out set.
    void ReadParameterDefault(const Value& data, const std::string& item, AnimatorControllerParameter& parameter) {
        switch (parameter.type) {
            case AnimatorControllerParameterType::Float:
                parameter.defaultFloat = reader_.ReadFloat(data, "default", 0.0f, item);
                break;
            case AnimatorControllerParameterType::Int:
                parameter.defaultInt = reader_.ReadInt(data, "default", 0, item);
                break;
            case AnimatorControllerParameterType::Bool:
            case AnimatorControllerParameterType::Trigger:
                parameter.defaultBool = reader_.ReadBool(data, "default", false, item);
                break;
        }
    }

    void ReadLayer(const Value& data, const std::string& at) {
        if (!reader_.CheckObject(data, {"name", "weight", "ikPass", "defaultState", "states", "transitions"}, at)) {
            return;
        }
        AnimatorLayerDef def;
        def.name = reader_.ReadRequiredString(data, "name", at);
        // The label is built before `def` is moved into AddLayer, because the name is needed for
        // all later errors of this layer.
        std::string item = Quoted(at, def.name);
        def.weight = reader_.ReadFloat(data, "weight", def.weight, item);
        def.ikPass = reader_.ReadBool(data, "ikPass", def.ikPass, item);
        AnimatorBuildResult layer = controller_.AddLayer(std::move(def));
        // A refused layer has no valid index to add states to, so the rest of its data is skipped
        // and mistakes inside it don't show up in this load.
        if (!Report(item, layer)) {
            return;
        }
        const Value::Array& states = reader_.ReadArray(data, "states", item);
        if (states.empty()) {
            reader_.AddError(item, "\"states\" must list at least one state");
        }
        for (std::size_t i = 0; i < states.size(); ++i) {
            // Labels nest: the third state of the first layer is reported as "layers[0] 'Base
            // Layer' states[2]".
            ReadState(states[i], layer.index, fmt::format("{} states[{}]", item, i));
        }
        // Set after the states are added because the default is found by name among them. Without
        // the key the first state added stays the default.
        std::string defaultState = reader_.ReadString(data, "defaultState", item);
        if (!defaultState.empty()) {
            Report(item, controller_.SetDefaultState(layer.index, defaultState));
        }
        // Transitions come last so that one can lead to a state listed further down in the file.
        const Value::Array& transitions = reader_.ReadArray(data, "transitions", item);
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            ReadTransition(transitions[i], layer.index, fmt::format("{} transitions[{}]", item, i));
        }
    }

    void ReadState(const Value& data, int layer, const std::string& at) {
        if (!reader_.CheckObject(
                data,
                {"name", "tag", "clip", "length", "speed", "speedParameter", "loop", "mirror", "events", "behaviours"},
                at)) {
            return;
        }
        AnimatorStateDef def;
        def.name = reader_.ReadRequiredString(data, "name", at);
        std::string item = Quoted(at, def.name);
        def.tag = reader_.ReadString(data, "tag", item);
        def.clipName = reader_.ReadString(data, "clip", item);
        // The fallbacks are the struct's own initial values, so the defaults live in one place:
        // without "length" the state keeps 1.0.
        def.length = reader_.ReadFloat(data, "length", def.length, item);
        def.speed = reader_.ReadFloat(data, "speed", def.speed, item);
        def.speedParameter = reader_.ReadString(data, "speedParameter", item);
        def.loop = reader_.ReadBool(data, "loop", def.loop, item);
        def.mirror = reader_.ReadBool(data, "mirror", def.mirror, item);
        def.events = ReadAnimationEvents(reader_, data, item);
        def.behaviours = ReadBehaviours(data, item);
        // A nameless state isn't added, but the check waits until the other fields are read so
        // that their errors are collected too.
        if (!def.name.empty()) {
            Report(at, controller_.AddState(layer, std::move(def)));
        }
    }

    // An entry is either a bare class name or an object with "type" and "fields". The bare form
    // leaves `fields` at its initial value. List order is kept, and whether the class exists isn't
    // checked here.
    std::vector<AnimatorStateBehaviourDef> ReadBehaviours(const Value& data, const std::string& item) {
        std::vector<AnimatorStateBehaviourDef> behaviours;
        const Value::Array& entries = reader_.ReadArray(data, "behaviours", item);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            std::string at = fmt::format("{} behaviours[{}]", item, i);
            const Value& entry = entries[i];
            AnimatorStateBehaviourDef def;
            if (entry.IsString()) {
                def.typeName = entry.AsString();
            } else if (reader_.CheckObject(entry, {"type", "fields"}, at)) {
                def.typeName = reader_.ReadRequiredString(entry, "type", at);
                if (const Value* fields = entry.Find("fields")) {
                    def.fields = *fields;
                }
            }
            // Also drops an entry that CheckObject refused, since its type name was never filled
            // in.
            if (!def.typeName.empty()) {
                behaviours.push_back(std::move(def));
            }
        }
        return behaviours;
    }

    void ReadTransition(const Value& data, int layer, const std::string& at) {
        if (!reader_.CheckObject(data,
                                 {"from", "to", "duration", "fixedDuration", "offset", "exitTime", "hasExitTime",
                                  "canTransitionToSelf", "conditions"},
                                 at)) {
            return;
        }
        AnimatorTransitionDef def;
        // Only a missing "from" means "Any". A key that is present goes through the required read,
        // so an empty string doesn't silently become "Any".
        def.from = data.Find("from") != nullptr ? reader_.ReadRequiredString(data, "from", at) : def.from;
        def.to = reader_.ReadRequiredString(data, "to", at);
        def.duration = reader_.ReadFloat(data, "duration", def.duration, at);
        def.fixedDuration = reader_.ReadBool(data, "fixedDuration", def.fixedDuration, at);
        def.offset = reader_.ReadFloat(data, "offset", def.offset, at);
        def.exitTime = reader_.ReadFloat(data, "exitTime", def.exitTime, at);
        // Giving an exit time is enough to switch it on: "exitTime": 0.9 alone yields true. An
        // explicit "hasExitTime": false still wins, and with neither key the flag is false.
        def.hasExitTime = reader_.ReadBool(data, "hasExitTime", data.Find("exitTime") != nullptr, at);
        def.canTransitionToSelf = reader_.ReadBool(data, "canTransitionToSelf", def.canTransitionToSelf, at);
        const Value::Array& conditions = reader_.ReadArray(data, "conditions", at);
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            ReadCondition(conditions[i], fmt::format("{} conditions[{}]", at, i), def);
        }
        // As with states, the missing name is checked only after all other fields and conditions
        // have been read.
        if (!def.to.empty()) {
            Report(at, controller_.AddTransition(layer, std::move(def)));
        }
    }

    void ReadCondition(const Value& data, const std::string& at, AnimatorTransitionDef& transition) {
        if (!reader_.CheckObject(data, {"parameter", "mode", "threshold"}, at)) {
            return;
        }
        AnimatorCondition condition;
        condition.parameter = reader_.ReadRequiredString(data, "parameter", at);
        std::string modeName = reader_.ReadRequiredString(data, "mode", at);
        std::optional<AnimatorConditionMode> mode = ParseConditionMode(modeName);
        if (!mode && !modeName.empty()) {
            reader_.AddError(at,
                             fmt::format("mode '{}' is not If, IfNot, Greater, Less, Equals or NotEqual", modeName));
        }
        // For an unknown mode, If is a mere placeholder: the error added above makes LoadText
        // discard the controller. The condition is still appended so that the transition doesn't
        // look as if it had none, which would call for an exit time.
        condition.mode = mode.value_or(AnimatorConditionMode::If);
        condition.threshold = reader_.ReadFloat(data, "threshold", 0.0f, at);
        transition.conditions.push_back(std::move(condition));
    }

    // Passes a refusal by the controller on to the reader's error list. The returned flag matters
    // to ReadLayer, which must stop; the other callers ignore it and go on with the next item.
    bool Report(std::string_view item, const AnimatorBuildResult& result) {
        if (!result.IsOk()) {
            reader_.AddError(item, result.error);
        }
        return result.IsOk();
    }

    DataFileReader& reader_;
    AnimatorController& controller_;
};

// "Hero.json" gives "Hero", while "Hero.v2" stays whole because only ".json" is cut. The
// comparison is case-sensitive, and leading folders are dropped either way.
std::string StripJsonExtension(std::string_view sourceName) {
    std::filesystem::path path(sourceName);
    return path.extension() == ".json" ? path.stem().string() : path.filename().string();
}

}  // namespace

std::unique_ptr<AnimatorController> AnimatorControllerLoader::LoadFile(const std::filesystem::path& path,
                                                                       std::string& error) {
    std::optional<std::string> text = JsonDocument::TryReadText(path, error);
    if (!text) {
        return nullptr;
    }
    // Only the file name is passed on, so error lines and the controller's name carry no folder.
    return LoadText(*text, path.filename().string(), error);
}

std::unique_ptr<AnimatorController> AnimatorControllerLoader::LoadText(std::string_view text,
                                                                       std::string_view sourceName,
                                                                       std::string& error) {
    DataFileReader reader("AnimatorController", std::string(sourceName));
    auto controller = std::make_unique<AnimatorController>();
    controller->SetName(StripJsonExtension(sourceName));
    // A failed parse skips the build and falls through to the same error check.
    if (std::optional<Value> document = reader.Parse(text)) {
        ControllerBuilder(reader, *controller).Build(*document);
    }
    // The only test of success. On failure the caller gets one summary with the error count, the
    // details go to the log, and the partly built controller is destroyed on return.
    if (reader.HasErrors()) {
        reader.LogErrors();
        error = fmt::format("'{}' is not a valid animator controller ({} errors logged)", sourceName,
                            reader.GetErrors().size());
        return nullptr;
    }
    return controller;
}

void AnimatorControllerLoader::RegisterAssetLoader() {
    Assets::RegisterLoader(typeid(AnimatorController), [](const std::string& name, std::string& error) -> Object* {
        std::unique_ptr<AnimatorController> controller =
            LoadFile(Assets::GetRoot() / "animators" / (name + ".json"), error);
        if (controller == nullptr) {
            return nullptr;
        }
        // Replaces the name LoadFile chose, which lacks folders: for "Heroes/Knight" that was
        // "Knight", while the asset keeps the full name it was asked for.
        controller->SetName(name);
        // Ownership moves to the asset store; the returned pointer is only a view of the stored
        // object.
        return &Assets::Own(std::move(controller));
    });
}

}  // namespace engine
