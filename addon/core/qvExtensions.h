#pragma once

#include <span>
#include <vector>

// Container helpers for the add-on.
class qvExtensions final {
public:
    qvExtensions() = delete;

    // A new list with the array's elements in order. An empty or missing array (an empty span, or a null
    // vector pointer) gives an empty list.
    template <typename T>
    [[nodiscard]] static std::vector<T> ToList(std::span<const T> array) {
        return std::vector<T>(array.begin(), array.end());
    }
    template <typename T>
    [[nodiscard]] static std::vector<T> ToList(const std::vector<T>* array) {
        if (array == nullptr) {
            return {};
        }
        return *array;
    }
};
