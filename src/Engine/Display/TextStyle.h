/*
 * Describes how a text looks, as a plain value. The methods leave the style alone and return a
 * changed copy, so they can be chained.
 */
#pragma once

#include "Engine/Platform/Geometry.h"

#include <string_view>

namespace dudedi {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre };

struct TextStyle {
    // Only a view: the name's characters must outlive the style and its copies.
    std::string_view font = "Roboto"; ///< a registered family, TrueType or bitmap; Roboto for any other
    float size = 12;
    Color color = 0x000000;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Centre;
    bool isBold = false;

    bool operator==(const TextStyle&) const = default;

    constexpr TextStyle colored(Color other) const {
        // The values go by position, in the order of the fields.
        return {font, size, other, align, verticalAlign, isBold};
    }
    constexpr TextStyle aligned(Align other) const {
        return {font, size, color, other, verticalAlign, isBold};
    }
    constexpr TextStyle aligned(VerticalAlign other) const {
        return {font, size, color, align, other, isBold};
    }
    constexpr TextStyle bold() const { return {font, size, color, align, verticalAlign, true}; }
};

} // namespace dudedi
