/*
 * Runs OnlineHttp against a local LoopbackServer whose paths serve, stall or redirect, and checks
 * the body and error of each finished download. Downloads advance while Poll is called, which
 * Fetch does until its own is done. A separate test compares MD5 digests in hex.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/net/Md5.h"
#include "engine/net/OnlineHttp.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// Has no time limit of its own: a download that never becomes done hangs the test, so every URL
// passed here must end in a body or an error.
Download Fetch(Http& http, const std::string& url) {
    const auto download = http.Get(url);
    while (!download->done) {
        http.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return *download;
}

TEST(Http, FollowsARedirectWhileAnotherDownloadStalls) {
    // The explicit length keeps the zero byte and the "b"; built from the literal alone, the
    // string would end after "a".
    const std::string bytes("a\0b", 3);
    LoopbackServer server;
    server.Stall("/slow");
    server.Redirect("/old", server.Url("/new"));
    server.Serve("/new", bytes);
    OnlineHttp http;

    const auto stalled = http.Get(server.Url("/slow"));
    const Download download = Fetch(http, server.Url("/old"));

    EXPECT_EQ(download.body, bytes);
    EXPECT_EQ(download.error, "");
    EXPECT_FALSE(stalled->done);
}

TEST(Http, FailuresGiveAnErrorAndNoBody) {
    const TemporaryFolder folder;
    // The file really exists, so an error for its URL cannot come from a missing file.
    WriteFile(folder.Path() / "secret", "secret");
    const std::string localFile = "file://" + (folder.Path() / "secret").string();
    LoopbackServer server;
    server.Serve("/large", std::string(101, 'x'));
    server.Stall("/slow");
    server.Redirect("/local", localFile);
    server.Redirect("/loop", server.Url("/loop"));
    // "/large" is one byte over this limit, and "/slow" can end only by the time limit.
    OnlineHttp http({.time = 300ms, .bytes = 100});

    for (const std::string& url : {server.Url("/missing"), server.Url("/large"), server.Url("/slow"),
                                   server.Url("/local"), server.Url("/loop"), localFile, std::string()}) {
        const Download download = Fetch(http, url);
        EXPECT_NE(download.error, "") << url;
        EXPECT_EQ(download.body, "") << url;
    }
    // Five redirects are followed and then no more, long before the time limit would end the loop.
    EXPECT_EQ(std::ranges::count(server.Requests(), "/loop"), 6);
}

TEST(Md5, MatchesThePublishedDigests) {
    EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
