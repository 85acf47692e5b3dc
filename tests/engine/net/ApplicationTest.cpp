/*
 * Checks which links OpenURL accepts, what it remembers and what it writes to the log. An accepted
 * link is kept in full for GetLastOpenedURL, while the log gets the host and path without the
 * query, which may hold keys. A refused link leaves a warning and does not replace the remembered
 * one. The remembered link belongs to the current engine, which a nested Engine takes over for its
 * lifetime.
 */
#include "engine/core/Engine.h"
#include "engine/net/Application.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

class ApplicationTest : public testing_support::EngineFixture {};

TEST_F(ApplicationTest, OpensHttpAndHttpsLinksAndLogsOnlyHostAndPath) {
    Application::OpenURL("https://store.example.com/apps/details?id=com.game&ref=KEY123");

    EXPECT_EQ(Application::GetLastOpenedURL(), "https://store.example.com/apps/details?id=com.game&ref=KEY123");
    EXPECT_TRUE(log().Has(LogLevel::Info, "Application.OpenURL: opening store.example.com/apps/details"));
    EXPECT_EQ(log().Dump().find("KEY123"), std::string::npos) << log().Dump();

    Application::OpenURL("http://example.com/privacy");
    EXPECT_EQ(Application::GetLastOpenedURL(), "http://example.com/privacy");
}

struct RefusedLink {
    const char* Name;
    const char* Url;
    // Part of the expected warning text, which tells the two reasons for refusal apart.
    const char* Warning;
};

const RefusedLink kRefusedLinks[] = {
    {"local file", "file:///etc/passwd", "not a plain http or https link"},
    {"script", "javascript:alert(1)", "not a plain http or https link"},
    {"store scheme", "market://details?id=com.game", "not a plain http or https link"},
    {"no scheme", "example.com/privacy", "not a plain http or https link"},
    {"empty", "", "not a plain http or https link"},
    {"space", "https://example.com/a page", "spaces or control characters"},
    {"line break", "https://example.com/\nSECRET", "spaces or control characters"},
};

TEST_F(ApplicationTest, RefusesOtherAddressesWithAWarningAndKeepsTheLastOpenedOne) {
    Application::OpenURL("https://example.com/first");
    for (const RefusedLink& c : kRefusedLinks) {
        SCOPED_TRACE(c.Name);
        // Drops the info line of the accepted link and the previous case's warning, so the checks
        // below see this case alone.
        log().Clear();

        Application::OpenURL(c.Url);

        EXPECT_EQ(Application::GetLastOpenedURL(), "https://example.com/first");
        ExpectWarning(c.Warning);
        EXPECT_EQ(log().Count(LogLevel::Info), 0);
        // The line break case carries this word, so a warning that quoted the refused address
        // would be caught here.
        EXPECT_EQ(log().Dump().find("SECRET"), std::string::npos) << log().Dump();
    }
}

TEST_F(ApplicationTest, EachNewEngineStartsWithNoOpenedLink) {
    EXPECT_EQ(Application::GetLastOpenedURL(), "");
    Application::OpenURL("https://example.com/outer");
    {
        // The nested engine starts with an empty link; when its scope ends, the outer engine's
        // link is back unchanged.
        Engine nested;
        EXPECT_EQ(Application::GetLastOpenedURL(), "");
    }
    EXPECT_EQ(Application::GetLastOpenedURL(), "https://example.com/outer");
}

}  // namespace
