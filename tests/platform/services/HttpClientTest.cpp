// The HTTP client over the loopback test server: answers handed over only by Poll, statuses and
// bodies as served, a refused address never contacted, an unreachable port ending with an error.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/HttpClient.h"
#include "support/TestHttpServer.h"

using Services::HttpClient;
using Services::HttpResponse;
using TestSupport::TestHttpServer;

namespace
{
// Upper limit for one wait. It is longer than the 400 ms, 5 s and 10 s timeouts that some tests
// give their client, so there a transfer ends by its own timeout before the wait gives up.
constexpr std::chrono::seconds kWait{20};

// One GET, waited for and polled; none when it did not finish in time.
std::optional<HttpResponse> GetOnce(HttpClient& http, const std::string& url)
{
    std::optional<HttpResponse> got;
    http.Get(url, [&](const HttpResponse& response) { got = response; });
    EXPECT_FALSE(got);  // never inside Get
    if (!http.WaitForFinished(kWait))
        return std::nullopt;
    EXPECT_FALSE(got);  // only Poll hands it over
    // Poll answers how many callbacks it ran. Exactly one is expected, so the client passed in
    // must have no other request open; the pending count then falls back to zero.
    EXPECT_EQ(http.Poll(), 1);
    EXPECT_EQ(http.GetPendingCount(), 0u);
    return got;
}
}  // namespace

TEST(ServicesHttpClient, ServedPathsAnswerTheirStatusAndBody)
{
    TestHttpServer server;
    server.Serve("/remote.json", {200, R"({"kDefaultPower":"45"})"});
    server.Serve("/broken", {500, "oops"});
    HttpClient http;
    struct Case
    {
        std::string path;
        bool ok;
        long status;
        std::string body;
        std::string error;
    };
    // A status of 404 or 500 is still a completed transfer: the body arrives and transferred is
    // true, while Ok() is false and the error names the status. "/missing" was not registered with
    // Serve, so its answer is the test server's own.
    const Case cases[] = {
        {"/remote.json", true, 200, R"({"kDefaultPower":"45"})", ""},
        {"/missing", false, 404, "not found", "HTTP status 404"},
        {"/broken", false, 500, "oops", "HTTP status 500"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        // One client runs the three cases in turn, which also shows that an error status does not
        // spoil the request after it.
        const auto response = GetOnce(http, server.Url(c.path));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->Ok(), c.ok);
        EXPECT_TRUE(response->transferred);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->body, c.body);
        EXPECT_EQ(response->error, c.error);
    }
}

TEST(ServicesHttpClient, RefusedAddressesAndUnreachablePortsEndWithAnError)
{
    HttpClient http(std::chrono::seconds(5));
    // Three foreign schemes and one http address without a host. They get the same refusal text,
    // and it comes the normal way: GetOnce checks that the callback stays quiet inside Get and
    // runs in Poll.
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "http://", "gopher://example"})
    {
        SCOPED_TRACE(url);
        const auto response = GetOnce(http, url);
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->transferred);
        EXPECT_NE(response->error.find("only http and https addresses"), std::string::npos)
            << response->error;
    }
    // Nothing listens on this port, so the address is accepted but the connection fails. The
    // wording of that error is left open; only its presence is checked.
    const auto unreachable =
        GetOnce(http, "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/r");
    ASSERT_TRUE(unreachable);
    EXPECT_FALSE(unreachable->Ok());
    EXPECT_FALSE(unreachable->transferred);
    EXPECT_FALSE(unreachable->error.empty());
}

TEST(ServicesHttpClient, AnAnswerAboveTheSizeLimitIsDropped)
{
    TestHttpServer server;
    server.Serve("/big", {200, std::string(4096, 'x')});
    // The second argument is the size limit in bytes: 4096 are served and 1000 allowed. The body
    // must then be empty, not cut to its first 1000 bytes, although the server answered 200.
    HttpClient http(std::chrono::seconds(10), 1000);
    const auto response = GetOnce(http, server.Url("/big"));
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->Ok());
    EXPECT_TRUE(response->body.empty());
    EXPECT_EQ(response->error, "the answer is larger than 1000 bytes");
}

TEST(ServicesHttpClient, AtMostTheBoundRunsAtOnceAndTheRestWaitInOrder)
{
    TestHttpServer server;
    // Held answers keep the running transfers open until Release, so the counts below can be read
    // without racing against transfers that finish.
    server.ServeOthers({200, "held", /*hold=*/true});
    // The third argument is the number of transfers that may run at once.
    HttpClient http(std::chrono::seconds(20), HttpClient::kDefaultMaxBytes, 2);
    std::vector<std::string> answered;
    for (int i = 0; i < 5; ++i)
        http.Get(server.Url("/h" + std::to_string(i)),
                 [&](const HttpResponse& response)
                 {
                     EXPECT_TRUE(response.Ok()) << response.error;
                     // Keeps the last part of the address, such as "/h3", which names the request
                     // independently of the server's port.
                     answered.push_back(response.url.substr(response.url.rfind('/')));
                 });
    // The counts mean something only once both allowed transfers have reached the server. Of five
    // requests two run and three are queued; pending counts both groups, hence 5.
    ASSERT_TRUE(server.WaitForOpenConnections(2));
    EXPECT_EQ(http.GetQueuedCount(), 3u);
    EXPECT_EQ(http.GetPendingCount(), 5u);
    server.Release();
    // One wait may end with only some of the answers ready, so waiting and polling alternate. A
    // wait that times out ends the loop, and the size check below then fails instead of hanging.
    while (answered.size() < 5 && http.WaitForFinished(kWait))
        http.Poll();
    ASSERT_EQ(answered.size(), 5u);
    // This is the highest number seen at one time, so it also covers the transfers started after
    // Release. The order is not checked here, because two parallel transfers may finish either way
    // round.
    EXPECT_EQ(server.MaxOpenConnections(), 2);
    EXPECT_EQ(http.GetQueuedCount(), 0u);

    // One at a time, the queue goes out in the order asked.
    HttpClient single(std::chrono::seconds(20), HttpClient::kDefaultMaxBytes, 1);
    answered.clear();
    for (const char* path : {"/q0", "/q1", "/q2", "/q3"})
        single.Get(server.Url(path), [&](const HttpResponse& response)
                   { answered.push_back(response.url.substr(response.url.rfind('/'))); });
    while (answered.size() < 4 && single.WaitForFinished(kWait))
        single.Poll();
    EXPECT_EQ(answered, (std::vector<std::string>{"/q0", "/q1", "/q2", "/q3"}));
}

TEST(ServicesHttpClient, ASilentServerTimesOutAndACutBodyIsAnError)
{
    TestHttpServer server;
    server.Serve("/silent", {200, "late", /*hold=*/true});
    server.Serve("/cut", {200, std::string(2000, 'c'), false, /*truncate=*/true});
    // The held "/silent" can end only by this short timeout. "/cut" closes before its 2000 bytes
    // are through, and the part that did arrive must not be handed over as a body.
    HttpClient http(std::chrono::milliseconds(400));
    const struct
    {
        const char* path;
        const char* error;
    } cases[] = {{"/silent", "timed out"}, {"/cut", "transfer closed"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        const auto response = GetOnce(http, server.Url(c.path));
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->Ok());
        EXPECT_TRUE(response->body.empty());
        // Only a part of the text is compared, as the rest of the message is not fixed by this
        // test.
        EXPECT_NE(response->error.find(c.error), std::string::npos) << response->error;
    }
}

TEST(ServicesHttpClient, ShutdownAbortsRunningTransfersAndDropsTheQueueWithoutAnswers)
{
    TestHttpServer server;
    server.ServeOthers({200, "never", /*hold=*/true});
    // A timeout of an hour: returning at all shows the transfers were aborted, not waited for.
    auto http = std::make_unique<HttpClient>(std::chrono::hours(1), HttpClient::kDefaultMaxBytes, 2);
    int answers = 0;
    for (int i = 0; i < 4; ++i)
        http->Get(server.Url("/s" + std::to_string(i)), [&](const HttpResponse&) { ++answers; });
    ASSERT_TRUE(server.WaitForOpenConnections(2));
    http->Shutdown();
    // Neither the two running transfers nor the two queued ones leave an answer behind for Poll.
    EXPECT_EQ(http->Poll(), 0);
    EXPECT_EQ(http->GetPendingCount(), 0u);
    // After Shutdown a Get is ignored: it adds nothing to the pending count and its callback does
    // not run.
    http->Get(server.Url("/after"), [&](const HttpResponse&) { ++answers; });
    EXPECT_EQ(http->GetPendingCount(), 0u);
    // Destroying the client must not answer either, so the count is read afterwards. The client is
    // declared before answers and would otherwise outlive the int its callbacks refer to.
    http.reset();
    EXPECT_EQ(answers, 0);
    // With two slots taken by the first requests, these were still queued or came too late, so the
    // server must not have seen them.
    for (const char* never : {"/s2", "/s3", "/after"})
        EXPECT_EQ(server.RequestCount(never), 0) << never;
}
