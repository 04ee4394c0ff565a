#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dudedi {

/// What a version has changed.
struct Updates {
    std::vector<std::string_view> FIX;
    std::vector<std::string_view> NEW;
    std::vector<std::string_view> ENHANCE;
};

/// The what's-new text: a heading and its items for every list that has any.
std::string getNewUpdatesMessage(const Updates& updates);

} // namespace dudedi
