/*
 * Checks that ToList copies a span or a pointed-to vector into a new vector.
 */
#include "addon/core/qvExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

TEST(qvExtensionsTest, ToListCopiesInOrderAndTakesMissingAsEmpty) {
    const std::array<int, 3> numbers{3, 1, 2};
    EXPECT_EQ(qvExtensions::ToList(std::span<const int>(numbers)), (std::vector<int>{3, 1, 2}));

    std::vector<std::string> names{"a", "b"};
    std::vector<std::string> list = qvExtensions::ToList(&names);
    list.push_back("c");
    EXPECT_EQ(names.size(), 2u) << "the list is a copy, not a view";

    // A null pointer and a span without data both give an empty list, so callers need no check of
    // their own.
    const std::vector<std::string>* missing = nullptr;
    EXPECT_TRUE(qvExtensions::ToList(missing).empty());
    EXPECT_TRUE(qvExtensions::ToList(std::span<const int>()).empty());
}

}  // namespace
