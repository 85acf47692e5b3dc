/*
 * Runs web requests against a real HTTP server on the local machine and checks their results,
 * errors and lifetimes. Transfers run on a worker thread, but a finished answer reaches its
 * WebRequest at the start of a frame, so tests must run frames with Tick or TickUntil before they
 * see it. Routines that await a request go on in that same frame on the main loop. The server's
 * handlers run on threads of their own and share the recorded request data with the test through a
 * mutex.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebQuery.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Network tests are the one place that waits on real time; every wait is bounded by this.
constexpr auto kLimit = 5s;

// A port on 127.0.0.1 that is bound but not listening: connecting to it is refused, and nothing else can take
// the port while the test runs.
class RefusingPort final {
public:
    RefusingPort() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it
        // chose. There is no call to listen, which is what makes connections fail.
        address.sin_port = 0;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(socket_); }
    // A copy would close the same descriptor twice.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    [[nodiscard]] int GetPort() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

// Asks for an address in a routine and records how the routine went on.
class Fetcher final : public Behaviour {
public:
    std::string url;
    float timeoutSeconds = 0.0f;

    // These fields outlive the routine, whose own locals are gone once it ends, so the test can
    // read them afterwards.
    bool resumed = false;
    bool disposedAfterResume = false;
    int resumedFrame = -1;
    std::thread::id resumedThread;
    WebRequestResult result = WebRequestResult::InProgress;
    std::string text;

    Routine FetchRoutine() {
        // The request is a local of the routine, so whatever destroys the suspended routine
        // destroys the request with it. The test that stops routines depends on this.
        WebRequest request = WebRequest::Get(url);
        request.SetTimeout(timeoutSeconds);
        co_await request.SendWebRequest();
        resumed = true;
        resumedFrame = Time::frameCount();
        resumedThread = std::this_thread::get_id();
        result = request.result();
        text = request.downloadHandler().text();
        // The result and text are copied out first, so nothing but the disposed flag is read after
        // this.
        request.Dispose();
        disposedAfterResume = request.IsDisposed();
    }
};

// Keeps its request as a field, so something other than the waiting routine can dispose of it.
class HeldFetcher final : public Behaviour {
public:
    // Has to be assigned before WaitRoutine starts, because the routine sends whatever request is
    // in here.
    WebRequest request;
    bool resumed = false;
    std::string error;

    Routine WaitRoutine() {
        co_await request.SendWebRequest();
        resumed = true;
        error = request.error();
    }
};

class WebRequestTest : public testing_support::EngineFixture {
protected:
    // Sets up four routes: a normal answer, a chosen status code, a delayed answer and an
    // undecodable one. The routes are registered before the server starts, so no request can
    // arrive ahead of its handler.
    WebRequestTest() {
        httplib::Server& http = server.GetServer();
        http.Get("/videos", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // Held just for the two writes, not while the response is made.
                std::lock_guard<std::mutex> lock(seenMutex);
                seenTarget = request.target;
                seenHeader = request.get_header_value("X-Client");
            }
            response.set_content(R"({"items":[]})", "application/json");
        });
        http.Get("/status/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
            // The code comes from the address: /status/404 answers 404 with the body "refused:
            // 404".
            response.status = std::stoi(request.matches[1]);
            response.set_content("refused: " + std::string(request.matches[1]), "text/plain");
        });
        http.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the answer back until Release is called or 3 s have passed, so a request stays
            // in flight while a test acts on it.
            server.WaitForRelease(3s);
            response.set_content("late", "text/plain");
        });
        http.Get("/garbled", [](const httplib::Request&, httplib::Response& response) {
            // Claims gzip for a body that is plain text, which makes the client's decoding fail.
            response.set_header("Content-Encoding", "gzip");
            response.set_content("this is not gzip data at all", "text/plain");
        });
        // EXPECT rather than ASSERT, since the ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(server.Start());
    }

    // Runs frames on the manual clock until `done`, letting the worker thread get on between them; false when
    // `done` is still false after kLimit of real time.
    bool TickUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + kLimit;
        // The condition is checked before each frame, so none runs when it already holds and none
        // runs after it turns true. Callers can therefore compare Time::frameCount() with the
        // frame that made it true.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Tick();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Waits in real time, running no frame, until `count` answers have arrived on the worker thread; false when
    // they are not all in after kLimit.
    [[nodiscard]] bool WaitForArrivals(std::size_t count) {
        // Looked up once, on entry, so call this after sending. Without a system the loop runs to
        // the limit and returns false.
        WebRequestSystem* system = GetEngine().GetSystem<WebRequestSystem>();
        auto deadline = std::chrono::steady_clock::now() + kLimit;
        while (system == nullptr || system->GetArrivedCount() < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Counts an engine that has no request system as having nothing in flight.
    [[nodiscard]] std::size_t GetInFlightCount() {
        WebRequestSystem* system = GetEngine().GetSystem<WebRequestSystem>();
        return system != nullptr ? system->GetInFlightCount() : 0u;
    }

    // The component belongs to its game object, so the reference is dead once that object is
    // destroyed. The default timeout of 5 s is longer than the 3 s for which /slow can hold its
    // answer.
    Fetcher& MakeFetcher(const std::string& url, float timeoutSeconds = 5.0f) {
        Fetcher& fetcher = GameObject::Create("fetcher").AddComponent<Fetcher>();
        fetcher.url = url;
        fetcher.timeoutSeconds = timeoutSeconds;
        return fetcher;
    }

    // Guards the two strings below, which handler threads write and the test thread reads.
    std::mutex seenMutex;
    std::string seenTarget;
    std::string seenHeader;
    // Last, so it is destroyed first: its handler threads write the fields above until the server has stopped.
    testing_support::LocalHttpServer server;
};

TEST_F(WebRequestTest, GetSendsTheQueryInOrderEscapedAndReadsTheAnswerOnlyFromALaterFrame) {
    std::string url = WebQuery()
                          .Append("id", "a b&c/\xC3\xA9")
                          .Append("key", "k+y=1")
                          .Append("part", "contentDetails")
                          .AppendToUrl(server.GetUrl("/videos"));
    WebRequest request = WebRequest::Get(url);
    request.SetTimeout(5.0f);
    request.SetRequestHeader("X-Client", "superhero");

    // The awaiter follows the same transfer as the request, so both must report done together.
    WebRequestAwaiter sent = request.SendWebRequest();
    // However soon the answer is there, the request reads it only once a frame has started: wait until the
    // worker holds the whole answer, with no frame run in between.
    ASSERT_TRUE(WaitForArrivals(1));
    EXPECT_FALSE(request.isDone());
    EXPECT_FALSE(sent.isDone());
    EXPECT_EQ(request.result(), WebRequestResult::InProgress);

    // From here frames run, and the first one that finds the answer hands it over.
    ASSERT_TRUE(TickUntil([&] { return request.isDone(); }));
    EXPECT_TRUE(sent.isDone());
    EXPECT_EQ(request.result(), WebRequestResult::Success);
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.downloadHandler().text(), R"({"items":[]})");
    // The handler thread wrote these fields, so the lock is needed even though the request is
    // finished.
    std::lock_guard<std::mutex> lock(seenMutex);
    // The target is compared as sent, before any decoding: space became %20, & became %26, /
    // became %2F, and é became its two UTF-8 bytes.
    EXPECT_EQ(seenTarget, "/videos?id=a%20b%26c%2F%C3%A9&key=k%2By%3D1&part=contentDetails");
    EXPECT_EQ(seenHeader, "superhero");
}

// An answer with an error status is still a complete answer: the code and the body stay readable,
// and the error text is the status line.
TEST_F(WebRequestTest, ErrorAnswersAreProtocolErrorsWithTheirCodeAndBody) {
    struct Case {
        const char* name;
        int code;
        const char* error;
    };
    const Case cases[] = {
        {"forbidden (a bad key)", 403, "HTTP/1.1 403 Forbidden"},
        {"not found", 404, "HTTP/1.1 404 Not Found"},
        {"server fault", 500, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebRequest request = WebRequest::Get(server.GetUrl("/status/" + std::to_string(c.code)));
        request.SetTimeout(5.0f);
        request.SendWebRequest();

        ASSERT_TRUE(TickUntil([&] { return request.isDone(); }));
        EXPECT_EQ(request.result(), WebRequestResult::ProtocolError);
        EXPECT_EQ(request.responseCode(), c.code);
        EXPECT_EQ(request.error(), c.error);
        EXPECT_EQ(request.downloadHandler().text(), "refused: " + std::to_string(c.code));
    }
}

TEST_F(WebRequestTest, ASlowAnswerTimesOutWithoutHoldingUpOtherRequests) {
    WebRequest slow = WebRequest::Get(server.GetUrl("/slow"));
    slow.SetTimeout(0.3f);
    slow.SendWebRequest();
    // Makes sure the slow request is already occupying the server before the quick one goes out,
    // so the two really overlap.
    ASSERT_TRUE(server.WaitForRequests(1, kLimit));
    WebRequest quick = WebRequest::Get(server.GetUrl("/videos"));
    quick.SetTimeout(5.0f);
    quick.SendWebRequest();

    ASSERT_TRUE(TickUntil([&] { return quick.isDone(); }));
    EXPECT_EQ(quick.result(), WebRequestResult::Success);
    // Holds as long as the quick answer comes in within the slow request's 0.3 s.
    EXPECT_FALSE(slow.isDone());

    // The server holds its answer for up to 3 s, so the 0.3 s timeout is what ends this request. A
    // timeout counts as a connection error and leaves no text.
    ASSERT_TRUE(TickUntil([&] { return slow.isDone(); }));
    EXPECT_EQ(slow.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(slow.error(), "Request timeout");
    EXPECT_EQ(slow.downloadHandler().text(), "");
}

TEST_F(WebRequestTest, ARefusedConnectionIsAConnectionErrorWithNoCode) {
    // Has to stay alive until the request is done, because closing the socket would free the port
    // for others.
    RefusingPort closed;
    WebRequest request = WebRequest::Get("http://127.0.0.1:" + std::to_string(closed.GetPort()) + "/videos");
    request.SetTimeout(5.0f);
    request.SendWebRequest();

    ASSERT_TRUE(TickUntil([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    // No HTTP answer came, so the response code stays 0.
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_EQ(request.error(), "Cannot connect to destination host");
}

TEST_F(WebRequestTest, ABodyThatCannotBeDecodedIsADataProcessingError) {
    WebRequest request = WebRequest::Get(server.GetUrl("/garbled"));
    request.SetTimeout(5.0f);
    request.SendWebRequest();

    ASSERT_TRUE(TickUntil([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), WebRequestResult::DataProcessingError);
    // The status line arrived intact, so the code is kept although the body is unusable.
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.error(), "Response body could not be decoded");
}

TEST_F(WebRequestTest, OfflineOrMalformedRequestsFailAtOnceWithoutReachingTheNetwork) {
    struct Case {
        const char* name;
        NetworkReachability reachability;
        std::string url;
        const char* error;
    };
    // Each case has one reason to fail: the offline one uses a good address, and the malformed
    // ones are sent while the network is reachable.
    const Case cases[] = {
        {"offline", NetworkReachability::NotReachable, server.GetUrl("/videos"),
         "Cannot connect to destination host: the network is not reachable"},
        {"not http", NetworkReachability::ReachableViaLocalAreaNetwork,
         "ftp://127.0.0.1:" + std::to_string(server.GetPort()) + "/videos", "Malformed URL"},
        {"space in the address", NetworkReachability::ReachableViaCarrierDataNetwork, server.GetUrl("/videos?id=a b"),
         "Malformed URL"},
        {"empty", NetworkReachability::ReachableViaLocalAreaNetwork, "", "Malformed URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reachability::Set(c.reachability);
        WebRequest request = WebRequest::Get(c.url);

        WebRequestAwaiter sent = request.SendWebRequest();

        // No frame has run yet. Being ready already means a routine awaiting this request would go
        // on without suspending.
        EXPECT_TRUE(sent.await_ready());
        EXPECT_TRUE(request.isDone());
        EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request.error(), c.error);
    }
    // Gives a wrongly sent request some frames to show up before the count is checked. These
    // failures are reported through the request alone, so the log stays empty.
    RunFrames(3);
    EXPECT_EQ(server.GetRequestCount(), 0);
    EXPECT_EQ(log().Entries().size(), 0u) << log().Dump();
}

TEST_F(WebRequestTest, AnAwaitingRoutineResumesOnTheMainLoopInTheFrameThatDeliveredTheAnswer) {
    Fetcher& fetcher = MakeFetcher(server.GetUrl("/videos"));
    fetcher.StartRoutine(fetcher.FetchRoutine());
    ASSERT_TRUE(server.WaitForRequests(1, kLimit));
    EXPECT_EQ(GetInFlightCount(), 1u);

    // Stopping on an empty in-flight list as well is what makes this strict: if the routine went
    // on a frame later than the delivery, the loop would end with resumed still false and the next
    // check would fail.
    ASSERT_TRUE(TickUntil([&] { return fetcher.resumed || GetInFlightCount() == 0; }));
    // The transfer left the in-flight list at a frame start; the routine went on after Update of that frame.
    EXPECT_TRUE(fetcher.resumed);
    EXPECT_EQ(fetcher.resumedFrame, Time::frameCount());
    // The transfer runs on a worker thread, but the routine must continue on the thread that runs
    // the frames.
    EXPECT_EQ(fetcher.resumedThread, std::this_thread::get_id());
    EXPECT_EQ(fetcher.result, WebRequestResult::Success);
    EXPECT_EQ(fetcher.text, R"({"items":[]})");
    EXPECT_TRUE(fetcher.disposedAfterResume);
}

TEST_F(WebRequestTest, DisposingMidFlightAbortsTheRequestAndDropsTheLateAnswer) {
    WebRequest request = WebRequest::Get(server.GetUrl("/slow"));
    request.SetTimeout(5.0f);
    WebRequestAwaiter sent = request.SendWebRequest();
    ASSERT_TRUE(server.WaitForRequests(1, kLimit));

    // Takes effect at once for the request and its awaiter, without a frame; the transfer itself
    // is gone from the in-flight list after the next one.
    request.Dispose();

    EXPECT_TRUE(request.IsDisposed());
    EXPECT_TRUE(request.isDone());
    EXPECT_TRUE(sent.isDone());
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.error(), "Request aborted");
    Tick();
    EXPECT_EQ(GetInFlightCount(), 0u);

    // Lets the held handler answer now. The frames that follow give that late answer a chance to
    // arrive, and it must not change the aborted result.
    server.Release();
    RunFrames(10);
    // Disposing a second time is allowed and changes nothing.
    request.Dispose();
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.downloadHandler().text(), "");
}

TEST_F(WebRequestTest, ARoutineWaitingOnARequestDisposedElsewhereGoesOn) {
    HeldFetcher& fetcher = GameObject::Create("held").AddComponent<HeldFetcher>();
    fetcher.request = WebRequest::Get(server.GetUrl("/slow"));
    fetcher.StartRoutine(fetcher.WaitRoutine());
    ASSERT_TRUE(server.WaitForRequests(1, kLimit));
    // A frame with no answer leaves the routine waiting, so the resume below can be put down to
    // Dispose.
    Tick();
    EXPECT_FALSE(fetcher.resumed);

    // The routine is not resumed inside this call; it goes on during the next frame and then reads
    // the error from the disposed request.
    fetcher.request.Dispose();
    Tick();

    EXPECT_TRUE(fetcher.resumed);
    EXPECT_EQ(fetcher.error, "Request aborted");
    EXPECT_EQ(GetInFlightCount(), 0u);
}

TEST_F(WebRequestTest, StoppingTheRoutineOrDestroyingItsObjectReleasesItsRequest) {
    struct Case {
        const char* name;
        std::function<void(Fetcher&)> stop;
    };
    const Case cases[] = {
        {"stop all routines", [](Fetcher& fetcher) { fetcher.StopAllRoutines(); }},
        {"destroy the object", [](Fetcher& fetcher) { Object::DestroyImmediate(&fetcher.GetGameObject()); }},
        {"deactivate the object", [](Fetcher& fetcher) { fetcher.GetGameObject().SetActive(false); }},
    };
    // The server counts requests over the whole test, so the wait must ask for 1, then 2, then 3.
    int arrived = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fetcher& fetcher = MakeFetcher(server.GetUrl("/slow"));
        fetcher.StartRoutine(fetcher.FetchRoutine());
        ASSERT_TRUE(server.WaitForRequests(++arrived, kLimit));
        EXPECT_EQ(GetInFlightCount(), 1u);

        // After the destroy case the fetcher reference is dead, so nothing below touches it.
        c.stop(fetcher);
        // Waits for an empty list before the next case, which expects to find exactly one transfer
        // in flight.
        ASSERT_TRUE(TickUntil([&] { return GetInFlightCount() == 0; }));
    }
    // Frees the handlers still holding answers, then runs frames in which answers to destroyed
    // requests could turn up.
    server.Release();
    RunFrames(10);
}

TEST_F(WebRequestTest, ARequestOutlivingItsEngineReadsAsAborted) {
    // Declared outside the scope so that it outlives the nested engine that carries its transfer.
    WebRequest request;
    {
        Engine nested;
        request = WebRequest::Get(server.GetUrl("/slow"));
        request.SetTimeout(5.0f);
        request.SendWebRequest();
        ASSERT_TRUE(server.WaitForRequests(1, kLimit));
    }

    // Ending the engine has settled the request as aborted, and Dispose must still work with that
    // engine gone.
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.error(), "Request aborted");
    request.Dispose();
}

TEST_F(WebRequestTest, SettingsAreFixedOnceSentAndASecondSendIsAnError) {
    WebRequest request = WebRequest::Get(server.GetUrl("/videos?key=SECRET"));
    request.SendWebRequest();

    request.SetTimeout(1.0f);
    // The expected text stops after the colon because the server's port differs from run to run.
    ExpectWarning("WebRequest.SetTimeout: the request to 127.0.0.1:");
    request.SetRequestHeader("X-Client", "late");
    ExpectWarning("WebRequest.SetRequestHeader: the request to 127.0.0.1:");
    // The refused calls changed nothing: the header is unset and the timeout is still the default
    // 0.
    EXPECT_EQ(request.GetRequestHeader("X-Client"), "");
    EXPECT_EQ(request.timeout(), 0.0f);

    WebRequestAwaiter again = request.SendWebRequest();
    // The address has a key in its query, and messages about the request may name the host but not
    // that key.
    EXPECT_EQ(log().Dump().find("SECRET"), std::string::npos) << log().Dump();
    ExpectError("WebRequest.SendWebRequest: the request to 127.0.0.1:");
    ASSERT_TRUE(TickUntil([&] { return request.isDone(); }));
    // The second awaiter follows the transfer already under way, and the server sees a single
    // request.
    EXPECT_TRUE(again.isDone());
    EXPECT_EQ(server.GetRequestCount(), 1);
}

TEST_F(WebRequestTest, RequestHeadersReplaceByNameAndRefuseWhatWouldBreakTheHeaderLines) {
    WebRequest request = WebRequest::Get(server.GetUrl("/videos"));
    request.SetRequestHeader("Accept", "application/json");
    // Header names match without regard to case, so this replaces the first value instead of
    // adding a second header.
    request.SetRequestHeader("accept", "text/plain");
    EXPECT_EQ(request.GetRequestHeader("ACCEPT"), "text/plain");

    struct Case {
        const char* name;
        std::string header;
        std::string value;
        const char* warning;
    };
    // A line break in a value would start a new header line, as the Host case tries to do. The nul
    // case passes length 8 (six letters, the nul and the x) because the string would otherwise end
    // at the nul.
    const Case cases[] = {
        {"empty name", "", "x", "not an HTTP token"},
        {"colon in the name", "X-Key:", "x", "not an HTTP token"},
        {"space in the name", "X Key", "x", "not an HTTP token"},
        {"line break in the value", "X-Key", "SECRET\r\nHost: elsewhere", "holds a line break"},
        {"nul in the value", "X-Key", std::string("SECRET\0x", 8), "holds a line break"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must produce its own warning, not pass on the one before.
        log().Clear();
        request.SetRequestHeader(c.header, c.value);
        ExpectWarning(c.warning);
        EXPECT_EQ(log().Dump().find("SECRET"), std::string::npos) << log().Dump();
    }
    // Both refused values were for this valid name, and neither was stored.
    EXPECT_EQ(request.GetRequestHeader("X-Key"), "");
}

}  // namespace
