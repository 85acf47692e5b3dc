/*
 * Turns the "events" array of a data item into AnimationEvent values, reporting problems through
 * the reader and carrying on with the next entry instead of stopping. ReadAnimationEvents walks
 * the array and passes an entry's argument, when there is one, to ReadArgument, which chooses the
 * stored type from the value's kind. Events come back in array order, not sorted by time.
 */
#include "engine/anim/AnimationEventReader.h"

#include "engine/data/DataFileReader.h"

#include <fmt/format.h>

namespace engine {
namespace {

void ReadArgument(DataFileReader& reader, const Value& argument, AnimationEvent& event, std::string_view item) {
    switch (argument.GetKind()) {
        case Value::Kind::Int: event.argument = static_cast<int>(argument.AsInt()); break;
        case Value::Kind::Float: event.argument = static_cast<float>(argument.AsDouble()); break;
        case Value::Kind::Bool: event.argument = argument.AsBool(); break;
        case Value::Kind::String: event.argument = argument.AsString(); break;
        default:
            // The event's argument keeps its default value here, and the event itself is still
            // returned by the caller.
            reader.AddError(item, fmt::format("\"argument\" must be an int, float, string or bool, found {}",
                                              argument.GetKindName()));
    }
}

}  // namespace

std::vector<AnimationEvent> ReadAnimationEvents(DataFileReader& reader, const Value& object, std::string_view item) {
    std::vector<AnimationEvent> events;
    const Value::Array& items = reader.ReadArray(object, "events", item);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string eventItem = DataFileReader::JoinItem(item, fmt::format("events[{}]", i));
        // An entry that fails this check is dropped; the later checks report their error but keep
        // the event.
        if (!reader.CheckObject(items[i], {"time", "function", "argument"}, eventItem)) {
            continue;
        }
        AnimationEvent event;
        event.normalizedTime = reader.ReadFloat(items[i], "time", 0.0f, eventItem);
        event.functionName = reader.ReadRequiredString(items[i], "function", eventItem);
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // reported as well.
        if (!(event.normalizedTime >= 0.0f && event.normalizedTime <= 1.0f)) {
            reader.AddError(eventItem, fmt::format("\"time\" is normalized and must be within 0..1, found {}",
                                                   event.normalizedTime));
        }
        if (const Value* argument = items[i].Find("argument")) {
            ReadArgument(reader, *argument, event, eventItem);
        }
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace engine
