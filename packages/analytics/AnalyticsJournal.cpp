/*
 * Turns each reported event into one compact JSON line, keeps it in memory and appends it to the
 * journal file. Append is the centre: it passes the parameters through the registered redactions,
 * then works out the path afresh, so a folder change takes effect with the next event. Redactions
 * must be registered before the events they should cover, since lines already written are not
 * revisited.
 */
#include "packages/analytics/AnalyticsJournal.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/JsonDocument.h"
#include "engine/store/DataFolder.h"

#include <cmath>
#include <fstream>
#include <memory>

using namespace engine;

namespace {

// A game killed or cut off mid-line leaves a last line without its end; the next line must not be glued to it.
[[nodiscard]] bool EndsInsideALine(const std::filesystem::path& path) {
    // Opening at the end makes tellg the file size; a missing or empty file has no line to finish.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0) {
        return false;
    }
    file.seekg(-1, std::ios::end);
    char last = '\n';
    file.get(last);
    return file && last != '\n';
}

}  // namespace

AnalyticsJournal& AnalyticsJournal::Get() {
    Engine& engine = Engine::Current();
    if (AnalyticsJournal* journal = engine.GetSystem<AnalyticsJournal>()) {
        return *journal;
    }
    return engine.AddSystem(std::make_unique<AnalyticsJournal>());
}

void AnalyticsJournal::SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    // Both flags describe the current file, so a new folder gets its own check for a cut-off line
    // and its own failure warning.
    writeFailureReported_ = false;
    fileStarted_ = false;
}

std::filesystem::path AnalyticsJournal::GetFolder() const {
    return folder_.empty() ? GetDataFolder() : folder_;
}

std::filesystem::path AnalyticsJournal::GetFilePath() const {
    return GetFolder() / kFileName;
}

void AnalyticsJournal::Redact(std::string secret, std::string label) {
    // An empty secret would match every empty string parameter and replace it with the label.
    if (secret.empty()) {
        return;
    }
    redactions_.push_back({std::move(secret), std::move(label)});
}

void AnalyticsJournal::Append(std::string_view sdk, std::string_view event, const Value& params) {
    Value line = Value::MakeObject();
    // Milliseconds are plenty for a reader, and spare them the clock's float noise.
    line.Set("t", Value(std::round(Time::realtimeSinceStartupAsDouble() * 1000.0) / 1000.0));
    line.Set("sdk", Value(sdk));
    line.Set("event", Value(event));
    line.Set("params", params.IsObject() ? RedactParams(params) : Value::MakeObject());
    std::string text = JsonDocument::WriteCompact(line);
    // Stored before a line break may be put in front below, so GetLines holds bare JSON.
    lines_.push_back(text);

    // Opened per line: events are rare, and a killed game then loses nothing already reported.
    std::filesystem::path path = GetFilePath();
    // Only the first write needs the look at the file's end, as later lines from here end with
    // their own line break.
    if (!fileStarted_) {
        fileStarted_ = true;
        if (EndsInsideALine(path)) {
            text.insert(text.begin(), '\n');
        }
    }
    std::ofstream file(path, std::ios::app);
    file << text << '\n';
    if (!file && !writeFailureReported_) {
        writeFailureReported_ = true;
        Debug::LogWarning("AnalyticsJournal.Append: cannot write to '{}'", path.string());
    }
}

// Compares whole string values of the top-level members; a secret within a longer text or a nested
// object does not match. Each comparison uses the original value, so a label is never redacted in
// turn, and the last matching registration wins.
Value AnalyticsJournal::RedactParams(const Value& params) const {
    Value redacted = Value::MakeObject();
    for (const auto& [name, value] : params.AsMembers()) {
        Value written = value;
        for (const Redaction& redaction : redactions_) {
            if (value.IsString() && value.AsString() == redaction.secret) {
                written = Value(redaction.label);
            }
        }
        redacted.Set(name, std::move(written));
    }
    return redacted;
}
