/*
 * Checks percent-escaping and the building of query strings, without an engine or a network.
 * WebQuery escapes the keys and values given to Append and keeps their order, and AppendToUrl
 * joins the result to an address that may already have a query or a fragment.
 */
#include "engine/net/WebQuery.h"
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

struct EscapeCase {
    const char* Name;
    // A std::string rather than a char pointer, because one case holds a nul byte and needs an
    // explicit length.
    std::string Text;
    const char* Escaped;
};

const EscapeCase kEscapeCases[] = {
    {"unreserved characters stay", "AZaz09-._~", "AZaz09-._~"},
    {"space is %20, not +", "a b", "a%20b"},
    {"query separators", "a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
    {"plus and percent", "1+1=2%", "1%2B1%3D2%25"},
    {"slash and colon", "http://x/y", "http%3A%2F%2Fx%2Fy"},
    {"UTF-8 bytes one by one, upper-case hex", "\xC3\xA9\xE2\x82\xAC", "%C3%A9%E2%82%AC"},
    {"control characters and nul", std::string("\n\0", 2), "%0A%00"},
    {"empty", "", ""},
};

TEST(WebQueryTest, EscapeURLKeepsOnlyTheUnreservedSet) {
    for (const EscapeCase& c : kEscapeCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WebRequest::EscapeURL(c.Text), c.Escaped);
    }
}

TEST(WebQueryTest, KeysStayInTheOrderAppendedWithKeysAndValuesEscaped) {
    WebQuery query;
    // An empty value still writes its key and the equals sign.
    query.Append("id", "x y").Append("key", "a&b").Append("part", "contentDetails").Append("a key", "");

    EXPECT_EQ(query.ToString(), "id=x%20y&key=a%26b&part=contentDetails&a%20key=");
}

struct JoinCase {
    const char* Name;
    const char* Url;
    const char* Joined;
};

// The separator is ? when there is no query and & after an existing one; none is added after a
// trailing ? or &. A fragment has to stay behind the query, since everything after # belongs to
// it.
const JoinCase kJoinCases[] = {
    {"no query yet", "https://example.com/v3/videos", "https://example.com/v3/videos?id=7&part=x"},
    {"a query already", "https://example.com/v?alt=json", "https://example.com/v?alt=json&id=7&part=x"},
    {"ends with ?", "https://example.com/v?", "https://example.com/v?id=7&part=x"},
    {"ends with &", "https://example.com/v?a=1&", "https://example.com/v?a=1&id=7&part=x"},
    {"fragment stays last", "https://example.com/v#top", "https://example.com/v?id=7&part=x#top"},
};

TEST(WebQueryTest, AppendToUrlJoinsWithTheRightSeparator) {
    WebQuery query;
    query.Append("id", "7").Append("part", "x");
    // One query serves all the cases, so AppendToUrl must leave it unchanged.
    for (const JoinCase& c : kJoinCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(query.AppendToUrl(c.Url), c.Joined);
    }
    // An empty query adds no separator, so the address comes back as it was.
    EXPECT_EQ(WebQuery().AppendToUrl("https://example.com/v?a=1"), "https://example.com/v?a=1");
    EXPECT_TRUE(WebQuery().IsEmpty());
}

}  // namespace
