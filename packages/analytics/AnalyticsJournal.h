#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Value.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What the analytics stand-ins "sent", one JSON line per event appended to analytics.jsonl in the data folder:
//     {"t": 12.5, "sdk": "analytics", "event": "FB_GamePlay", "params": {}}
// so a person can read what the game reported. `t` is real seconds since start-up.
//
// Values registered with Redact (ad unit ids, keys) are written as their label instead, so no setting that
// must stay private reaches the file. The file sits in the engine's data folder unless SetFolder names another.
// Each run's first line starts on a new line, even after a run that was cut off in the middle of one.
class AnalyticsJournal final : public engine::EngineSystem {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // The journal of the running engine; adds itself when missing.
    [[nodiscard]] static AnalyticsJournal& Get();

    void SetFolder(std::filesystem::path folder);
    // The folder set here, else the engine's data folder.
    [[nodiscard]] std::filesystem::path GetFolder() const;
    [[nodiscard]] std::filesystem::path GetFilePath() const;

    // From now on a string parameter equal to `secret` is written as `label`.
    void Redact(std::string secret, std::string label);

    // `params` is an object of name to string, number or bool. A write that fails is reported once.
    void Append(std::string_view sdk, std::string_view event, const engine::Value& params);

    // Every line appended while this engine ran, as written.
    [[nodiscard]] const std::vector<std::string>& GetLines() const { return lines_; }

private:
    [[nodiscard]] engine::Value RedactParams(const engine::Value& params) const;

    struct Redaction {
        std::string secret;
        std::string label;
    };

    std::filesystem::path folder_;
    std::vector<Redaction> redactions_;
    std::vector<std::string> lines_;
    bool writeFailureReported_ = false;
    // This run has written to the file; its first line starts on a line of its own.
    bool fileStarted_ = false;
};
