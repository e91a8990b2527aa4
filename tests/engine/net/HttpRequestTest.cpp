/*
 * Checks how HTTP requests end by sending them to a small local server and stepping the engine
 * until they are answered. The fixture owns the server; a test gives a path its answer with Set,
 * starts a request and then drives frames, since completion is delivered by the frame loop and not
 * by the call that starts the request. The outcomes covered range from success through HTTP
 * errors, broken connections, timeouts and oversized bodies to aborts and a runtime that ends
 * mid-request. The last tests add a coroutine that awaits a request and a completion handler that
 * throws.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpService.h"
#include "support/EngineTest.h"
#include "support/HttpWait.h"
#include "support/LocalHttpServer.h"

using namespace engine;
using testsupport::LocalHttpServer;

namespace {

class HttpRequestTest : public testsupport::EngineTest {
protected:
    // Steps the runtime until the request is done or the real-time limit runs out. Callers wrap it
    // in ASSERT_TRUE, so a request that never ends stops the test before its result is read.
    bool WaitDone(const HttpRequestPtr& request, double realSeconds = 5.0) {
        return testsupport::StepUntilAnswered(
            runtime(), [&] { return request->isDone(); }, realSeconds);
    }
    // GoogleTest builds a new fixture for each test, so the answers set here and the recorded
    // targets do not carry over.
    LocalHttpServer server;
};

// One server answer paired with what the request must report for it.
struct AnswerCase {
    const char* name;
    LocalHttpServer::Answer answer;
    HttpResult result;
    // Stays 0 when the connection ends before any response arrives.
    long status;
    const char* text;
};

class HttpRequestAnswers : public HttpRequestTest, public testing::WithParamInterface<AnswerCase> {};

// The error text must be empty exactly when the request succeeded, so a 404 has an error text even
// though its body is delivered.
TEST_P(HttpRequestAnswers, TellsOutcomesApart) {
    const AnswerCase& c = GetParam();
    server.Set("/page", c.answer);
    auto request = HttpRequest::Get(server.Url("/page"));
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->result(), c.result) << request->error();
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_EQ(request->text(), c.text);
    EXPECT_EQ(request->succeeded(), c.result == HttpResult::Success);
    EXPECT_EQ(request->error().empty(), c.result == HttpResult::Success);
    EXPECT_FALSE(request->timedOut());
}

// The 404 and 503 rows keep both status and body. The truncated answer keeps its status of 200 but
// its partial text is dropped, and a connection closed without an answer has status 0. The name
// becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpRequestAnswers,
    testing::Values(AnswerCase{"Ok",
                               {200, "hello", "text/plain", LocalHttpServer::Mode::Normal},
                               HttpResult::Success,
                               200,
                               "hello"},
                    AnswerCase{"EmptyBody",
                               {200, "", "text/plain", LocalHttpServer::Mode::Normal},
                               HttpResult::Success,
                               200,
                               ""},
                    AnswerCase{"NotFound",
                               {404, "missing", "text/plain", LocalHttpServer::Mode::Normal},
                               HttpResult::ProtocolError,
                               404,
                               "missing"},
                    AnswerCase{"ServerError",
                               {503, "busy", "text/plain", LocalHttpServer::Mode::Normal},
                               HttpResult::ProtocolError,
                               503,
                               "busy"},
                    AnswerCase{"CutShort",
                               {200, "0123456789abcdef", "text/plain", LocalHttpServer::Mode::Truncate},
                               HttpResult::DataProcessingError,
                               200,
                               ""},
                    AnswerCase{"NoAnswer",
                               {200, "", "text/plain", LocalHttpServer::Mode::Close},
                               HttpResult::ConnectionError,
                               0,
                               ""}),
    [](const testing::TestParamInfo<AnswerCase>& p) { return std::string(p.param.name); });

TEST_F(HttpRequestTest, RefusedConnectionIsAConnectionError) {
    int closedPort = 0;
    {
        // This server lives only for the block. Its port was valid a moment ago, but nothing
        // should be listening there once the request goes out.
        LocalHttpServer gone;
        closedPort = gone.port();
    }
    auto request = HttpRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(HttpRequestTest, SilentServerEndsInATimeout) {
    server.Set("/slow", {200, "late", "text/plain", LocalHttpServer::Mode::Hang});
    // The request's own limit of 0.2 s is far below the 5 s WaitDone allows, so it is the request
    // that gives up and not the wait.
    auto request = HttpRequest::Get(server.Url("/slow"), 0.2f);
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    // A timeout shares its result value with other connection failures; this flag is what tells
    // them apart.
    EXPECT_TRUE(request->timedOut());
    EXPECT_TRUE(request->text().empty());
}

TEST_F(HttpRequestTest, BodyOverTheCapIsADataError) {
    server.Set("/big", {200, std::string(4096, 'x'), "text/plain", LocalHttpServer::Mode::Normal});
    // The 4096-byte body is four times the cap of 1024 given as the third argument. None of it is
    // handed over, not even the part that fits.
    auto request = HttpRequest::Get(server.Url("/big"), 5.f, 1024);
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->result(), HttpResult::DataProcessingError);
    EXPECT_TRUE(request->text().empty());
}

TEST_F(HttpRequestTest, UnsupportedSchemeFailsWithoutReachingAnything) {
    // The refusal arrives through the frame loop as any other outcome does, so callers need no
    // separate path for a bad URL.
    auto request = HttpRequest::Get("file:///etc/passwd");
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_TRUE(request->text().empty());
}

TEST_F(HttpRequestTest, CompletesOnTheMainThreadAtAFrameStartAndPollsUntilThen) {
    server.Set("/page", {200, "body", "text/plain", LocalHttpServer::Mode::Normal});
    auto request = HttpRequest::Get(server.Url("/page"));
    EXPECT_FALSE(request->isDone());  // never inside Get, even on loopback
    EXPECT_EQ(request->result(), HttpResult::InProgress);
    std::thread::id completedOn;
    int calls = 0;
    request->OnCompleted([&] {
        completedOn = std::this_thread::get_id();
        ++calls;
    });
    ASSERT_TRUE(WaitDone(request));
    // The callback must run on the thread that steps the frames, which lets handlers touch engine
    // objects without locking.
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.Targets(), std::vector<std::string>{"/page"});
}

TEST_F(HttpRequestTest, AbortEndsItOnceAsAConnectionError) {
    server.Set("/slow", {200, "late", "text/plain", LocalHttpServer::Mode::Hang});
    auto request = HttpRequest::Get(server.Url("/slow"));
    int calls = 0;
    request->OnCompleted([&] { ++calls; });
    request->Abort();
    // The second call must change nothing: the request has already ended.
    request->Abort();
    // Gives a late or duplicate completion the chance to show up in the call count.
    StepFrames(2);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), "aborted");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(runtime().Service<HttpService>().RunningCount(), 0u);
}

TEST_F(HttpRequestTest, RequestRunningWhenTheRuntimeEndsRunsNoCallback) {
    server.Set("/slow", {200, "late", "text/plain", LocalHttpServer::Mode::Hang});
    auto request = HttpRequest::Get(server.Url("/slow"));
    int calls = 0;
    request->OnCompleted([&] { ++calls; });
    // Ends the runtime the request was started under. The pointer held here keeps the request
    // object alive, so its state can still be read: it stays unfinished.
    Relaunch();
    StepFrames(2);
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(calls, 0);
}

// Logs once before and once after the await, so the length of the log tells how far the routine
// has come.
class Fetcher : public Component {
public:
    std::vector<std::string> log;
    // The URL is taken by value so that the coroutine frame owns it and does not depend on the
    // caller's temporary.
    Routine IEFetch(std::string url) {
        auto request = HttpRequest::Get(std::move(url));
        log.push_back("sent");
        co_await WaitFor(request);
        log.push_back(std::string(ToString(request->result())) + ":" + request->text());
    }
};

TEST_F(HttpRequestTest, RoutineAwaitsTheAnswer) {
    server.Set("/a", {200, "first", "text/plain", LocalHttpServer::Mode::Normal});
    auto& fetcher = GameObject::Create("Fetcher").AddComponent<Fetcher>();
    fetcher.StartCoroutine(fetcher.IEFetch(server.Url("/a")));
    // StartCoroutine runs the routine up to its first wait before returning, so the first entry is
    // there without a frame being stepped.
    EXPECT_EQ(fetcher.log, std::vector<std::string>{"sent"});
    ASSERT_TRUE(testsupport::StepUntilAnswered(runtime(), [&] { return fetcher.log.size() == 2; }));
    EXPECT_EQ(fetcher.log.back(), "Success:first");
}

TEST_F(HttpRequestTest, ThrowingCompletionIsReportedAndOtherRequestsGoOn) {
    testsupport::LogCapture log;
    // With rethrowing off, an exception from a handler is logged and counted instead of leaving
    // the frame step and ending the test.
    runtime().SetRethrowExceptions(false);
    server.Set("/a", {200, "a", "text/plain", LocalHttpServer::Mode::Normal});
    server.Set("/b", {200, "b", "text/plain", LocalHttpServer::Mode::Normal});
    auto first = HttpRequest::Get(server.Url("/a"));
    auto second = HttpRequest::Get(server.Url("/b"));
    first->OnCompleted([] { throw std::runtime_error("handler failed"); });
    ASSERT_TRUE(
        testsupport::StepUntilAnswered(runtime(), [&] { return first->isDone() && second->isDone(); }));
    EXPECT_EQ(runtime().ExceptionCount(), 1);
    EXPECT_TRUE(second->succeeded());
    EXPECT_TRUE(log.Contains("handler failed"));
    // The request whose handler threw must be released too, or it would count as running for good.
    EXPECT_EQ(runtime().Service<HttpService>().RunningCount(), 0u);
}

}  // namespace
