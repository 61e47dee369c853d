#pragma once
// Enumerations that files, dumps and lists know by a text label. Each one
// specialises EnumLabels with its labels in the order of its values; code
// compares the values, and only the places that read or write a file or a
// dump go through the labels.

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace ziru {

template <class E>
struct EnumLabels;

template <class E>
concept LabelledEnum = requires {
    EnumLabels<E>::values;
};

template <LabelledEnum E>
constexpr std::span<const std::string_view> LabelsOf() {
    return EnumLabels<E>::values;
}

template <LabelledEnum E>
constexpr std::string_view LabelOf(E value) {
    return EnumLabels<E>::values[static_cast<size_t>(value)];
}

// The value whose label is exactly `text`, if any.
template <LabelledEnum E>
constexpr std::optional<E> FromLabel(std::string_view text) {
    const auto& labels = EnumLabels<E>::values;
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == text) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

} // namespace ziru
