/*
 * Runs the web video player against a small HTTP server on this machine and checks the request it
 * sends, the error line each kind of answer ends in, and the clean-up when its object goes away.
 * The fixture writes a settings file that points the player at the server, and the video id picks
 * the answer. Game time moves only when a test ticks, while the request runs in real time, so
 * TickUntil alternates frames with short sleeps. Requests are handled on server threads, and the
 * address they record is shared with the test under a mutex.
 */
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/WebRequestSystem.h"
#include "frontend/VideoPlayer.h"
#include "frontend/WebVideoPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Network tests are the one place that waits on real time; every wait is bounded by this.
constexpr auto kLimit = 5s;
// Time-outs of the video request: long enough for a loaded machine, and short enough to provoke.
constexpr float kPatientSeconds = 5.0f;
// Must stay well below the 3 s for which the "slow" answer is held back, or that answer would
// arrive before the time-out.
constexpr float kImpatientSeconds = 0.3f;
// Holds a slash and a plus, which must be escaped in a query. The "k3y" at its front reads the
// same escaped or not, so searching the log for it finds the key in both forms.
constexpr const char* kKey = "k3y/with+sign";
constexpr const char* kDetailsAnswer =
    R"({"kind": "youtube#videoListResponse", "items": [{"id": "intro", "contentDetails": )"
    R"({"duration": "PT1M30S", "definition": "hd"}}]})";

// A video service on 127.0.0.1 whose answer depends on the video id, and an assets folder whose settings point
// the player at it.
class WebVideoPlayerTest : public testing_support::EngineFixture {
protected:
    // The assets root is shared by the whole process, so the old one is saved here and put back by
    // the destructor, before the temporary folder is deleted.
    WebVideoPlayerTest() : previousRoot_(Assets::GetRoot()) {
        httplib::Server& http = server_.GetServer();
        http.Get("/youtube/v3/videos", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The lock covers the recording only. Held through Answer, it would block
                // GetSeenTarget for as long as a slow answer waits.
                std::lock_guard<std::mutex> lock(seenMutex_);
                // The raw target keeps its escapes, which the address check needs; get_param_value
                // below gives the id decoded.
                seenTarget_ = request.target;
            }
            Answer(request.get_param_value("id"), response);
        });
        EXPECT_TRUE(server_.Start());
        Assets::SetRoot(assets_.Path());
        WriteSettings(server_.GetUrl("/youtube/v3/videos"), kPatientSeconds);
    }
    ~WebVideoPlayerTest() override { Assets::SetRoot(previousRoot_); }

    void WriteSettings(const std::string& endpoint, float timeoutSeconds) {
        std::filesystem::create_directories(assets_.Path() / "settings");
        // Opening the file empties it, so a later call replaces the settings the constructor
        // wrote.
        std::ofstream file(assets_.Path() / "settings" / "video_service.json");
        // The strings go into the JSON as they are, so neither the endpoint nor the key may hold a
        // quote or a backslash.
        file << R"({"endpoint": ")" << endpoint << R"(", "key": ")" << kKey << R"(", "timeoutSeconds": )"
             << timeoutSeconds << "}";
    }

    // Runs on a server thread. Ids not named here, such as "intro" or "intro clip/1", get the
    // well-formed details answer.
    void Answer(const std::string& videoId, httplib::Response& response) {
        if (videoId == "refused") {
            response.status = 403;
            response.set_content(R"({"error": {"code": 403, "message": "API key not valid"}})", "application/json");
        } else if (videoId == "garbled") {
            // The JSON breaks off in the middle of an object but comes with a success status, so
            // only parsing can fail.
            response.set_content(R"({"items": [{"id": )", "application/json");
        } else if (videoId == "slow") {
            // Holds the answer until the test releases it, for 3 s at most, so a forgotten release
            // cannot hang the server.
            server_.WaitForRelease(3s);
            response.set_content(kDetailsAnswer, "application/json");
        } else {
            response.set_content(kDetailsAnswer, "application/json");
        }
    }

    // Plain pointers into components that the game object owns; they dangle once that object is
    // destroyed.
    struct Rig {
        WebVideoPlayer* web = nullptr;
        VideoPlayer* player = nullptr;
    };

    // Starts asking at the next frame.
    Rig MakeRig(const std::string& videoId) {
        GameObject& object = GameObject::Create("IntroVideo");
        Rig rig;
        rig.player = &object.AddComponent<VideoPlayer>();
        rig.web = &object.AddComponent<WebVideoPlayer>();
        // Both fields must be set before the next tick, when the component reads them to build its
        // request.
        rig.web->webVideoId = videoId;
        rig.web->videoPlayer = Ref<VideoPlayer>(rig.player);
        return rig;
    }

    // Runs frames on the manual clock until `done`, letting the worker thread get on between them; false when
    // `done` is still false after kLimit of real time.
    bool TickUntil(const std::function<bool()>& done) {
        // A steady clock, so a change of the system time can neither cut the wait short nor
        // stretch it.
        auto deadline = std::chrono::steady_clock::now() + kLimit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Tick();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    [[nodiscard]] std::size_t GetInFlightCount() {
        WebRequestSystem* system = GetEngine().GetSystem<WebRequestSystem>();
        // Without a request system nothing can be in flight, so its absence counts as zero.
        return system != nullptr ? system->GetInFlightCount() : 0u;
    }

    [[nodiscard]] std::string GetSeenTarget() {
        std::lock_guard<std::mutex> lock(seenMutex_);
        return seenTarget_;
    }

private:
    testing_support::TempFolder assets_;
    std::filesystem::path previousRoot_;
    std::mutex seenMutex_;
    std::string seenTarget_;

protected:
    // Last, so it is destroyed first: its handler threads write seenTarget_ until the server has stopped.
    testing_support::LocalHttpServer server_;
};

TEST_F(WebVideoPlayerTest, AsksForTheVideoWithItsIdKeyAndPartInThatOrderEscaped) {
    MakeRig("intro clip/1");

    // The handler has recorded the address by the time its answer is in.
    ASSERT_TRUE(TickUntil([&] { return log().Count(LogLevel::Error) > 0; }));
    // The space becomes %20, the slash %2F and the plus %2B; a bare plus in a query is commonly
    // read as a space.
    EXPECT_EQ(GetSeenTarget(), "/youtube/v3/videos?id=intro%20clip%2F1&key=k3y%2Fwith%2Bsign&part=contentDetails");
    EXPECT_EQ(server_.GetRequestCount(), 1);
    ExpectError("Failed to parse video URL.");
}

struct AnswerCase {
    const char* name;
    const char* videoId;
    float timeoutSeconds;
    const char* errorLine;
};

// The first case is a success at the HTTP level that still ends in an error, because the details
// carry a duration and a definition but no address to play.
const AnswerCase kAnswerCases[] = {
    {"the details answer holds no playable address", "intro", kPatientSeconds, "Failed to parse video URL."},
    {"an error answer", "refused", kPatientSeconds, "Failed to get video URL: HTTP/1.1 403 Forbidden"},
    {"malformed JSON", "garbled", kPatientSeconds, "Failed to parse video URL."},
    {"no answer within the time-out", "slow", kImpatientSeconds, "Failed to get video URL: Request timeout"},
};

TEST_F(WebVideoPlayerTest, EveryAnswerEndsWithItsErrorLineTheRequestReleasedAndThePlayerUntouched) {
    for (const AnswerCase& c : kAnswerCases) {
        SCOPED_TRACE(c.name);
        // Written before the rig is made, so that the request it starts runs with this case's
        // time-out.
        WriteSettings(server_.GetUrl("/youtube/v3/videos"), c.timeoutSeconds);
        Rig rig = MakeRig(c.videoId);

        ASSERT_TRUE(TickUntil([&] { return log().Count(LogLevel::Error) > 0; }));

        // The wait ends at the first error line; this makes sure the same frame did not log a
        // second.
        ASSERT_EQ(log().Count(LogLevel::Error), 1) << log().Dump();
        EXPECT_TRUE(log().Has(LogLevel::Error, c.errorLine)) << log().Dump();
        EXPECT_EQ(GetInFlightCount(), 0u);
        EXPECT_EQ(rig.web->videoUrl, "");
        EXPECT_EQ(rig.player->url(), "");
        EXPECT_FALSE(rig.player->isPlaying());
        for (const LogEntry& entry : log().Entries()) {
            EXPECT_EQ(entry.message.find(kKey), std::string::npos) << "the service key reached the log";
            EXPECT_EQ(entry.message.find("k3y"), std::string::npos) << "the service key reached the log";
        }
        // Without this the next case's wait would end at once on the old error line.
        log().Clear();
        Object::DestroyImmediate(&rig.web->GetGameObject());
    }
}

TEST_F(WebVideoPlayerTest, DestroyingThePlayerMidRequestReleasesItQuietly) {
    Rig rig = MakeRig("slow");
    Tick();
    // Waits without ticking, so the request has reached the server while the game side has had no
    // frame to finish it.
    ASSERT_TRUE(server_.WaitForRequests(1, kLimit));
    ASSERT_EQ(GetInFlightCount(), 1u);

    Object::Destroy(Ref<Object>(&rig.web->GetGameObject()));
    // Destroy takes effect at the end of a frame rather than at the call, so frames must run
    // before the count is checked.
    Tick();
    Tick();

    EXPECT_EQ(GetInFlightCount(), 0u);
    server_.Release();
    // Gives the answer, now let go, ten frames in which a callback into the destroyed player would
    // show up as an error.
    RunFrames(10);
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << log().Dump();
}

TEST_F(WebVideoPlayerTest, WithoutAnEndpointInTheSettingsItWarnsAndAsksNothing) {
    WriteSettings("", kPatientSeconds);
    MakeRig("intro");

    RunFrames(3);

    ExpectWarning("no video service endpoint");
    // The server is up and counting all the same, so zero means that no request was sent.
    EXPECT_EQ(server_.GetRequestCount(), 0);
}

}  // namespace
