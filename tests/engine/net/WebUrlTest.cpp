#include "engine/net/WebUrl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;

namespace {

struct ParsedCase {
    const char* Name;
    const char* Text;
    const char* Scheme;
    const char* Host;
    int Port;
    const char* Path;
    const char* Query;
    const char* LogText;
};

const ParsedCase kParsedCases[] = {
    {"https with a query", "https://video.example.com/v3/videos?id=abc&key=SECRET", "https", "video.example.com", 0,
     "/v3/videos", "id=abc&key=SECRET", "video.example.com/v3/videos"},
    {"port and no path", "http://127.0.0.1:8080", "http", "127.0.0.1", 8080, "/", "", "127.0.0.1:8080/"},
    {"upper-case scheme", "HTTPS://example.com/page", "https", "example.com", 0, "/page", "", "example.com/page"},
    {"user details stay out of the log text", "https://user:PASSWORD@example.com/p?x=1", "https", "example.com", 0,
     "/p", "x=1", "example.com/p"},
    {"fragment is not part of the query", "https://example.com/a?b=1#c", "https", "example.com", 0, "/a", "b=1",
     "example.com/a"},
};

TEST(WebUrlTest, ParsesHttpAndHttpsAddressesIntoTheirParts) {
    for (const ParsedCase& c : kParsedCases) {
        SCOPED_TRACE(c.Name);
        std::optional<WebUrl> url = WebUrl::TryParse(c.Text);
        ASSERT_TRUE(url.has_value());

        EXPECT_EQ(url->scheme(), c.Scheme);
        EXPECT_EQ(url->host(), c.Host);
        EXPECT_EQ(url->port(), c.Port);
        EXPECT_EQ(url->path(), c.Path);
        EXPECT_EQ(url->query(), c.Query);
        EXPECT_EQ(url->GetLogText(), c.LogText);
        EXPECT_EQ(WebUrl::DescribeForLog(c.Text), c.LogText);
    }
}

struct RefusedCase {
    const char* Name;
    std::string Text;
};

const RefusedCase kRefusedCases[] = {
    {"empty", ""},
    {"no scheme", "example.com/page"},
    {"ftp", "ftp://example.com/file"},
    {"local file", "file:///etc/passwd"},
    {"script", "javascript:alert(1)"},
    {"mail", "mailto:someone@example.com"},
    {"no host", "http://"},
    {"space in the host", "http://exa mple.com/"},
    {"space in the query", "https://example.com/?q=a b"},
    {"line break that would start a header", "https://example.com/\r\nHost: elsewhere"},
    {"tab", "https://example.com/\tpage"},
    {"delete character", "https://example.com/\x7f"},
    {"nul inside", std::string("https://example.com/\0page", 25)},
};

TEST(WebUrlTest, RefusesEverythingButWellFormedHttpAndHttps) {
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(WebUrl::TryParse(c.Text).has_value());
        EXPECT_EQ(WebUrl::DescribeForLog(c.Text), "(invalid address)");
    }
}

TEST(WebUrlTest, SpotsSpacesAndControlCharactersOnly) {
    EXPECT_FALSE(WebUrl::HasSpacesOrControlCharacters("https://example.com/a%20b?c=d&e=~"));
    EXPECT_TRUE(WebUrl::HasSpacesOrControlCharacters("a b"));
    EXPECT_TRUE(WebUrl::HasSpacesOrControlCharacters("a\nb"));
    EXPECT_TRUE(WebUrl::HasSpacesOrControlCharacters(std::string("a\0b", 3)));
}

}  // namespace
