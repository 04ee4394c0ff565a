/*
 * Joins up to three sections into one text, where an empty list adds nothing, not even its
 * heading.
 */
#include "Shell/GamePages/WhatsNew.h"

namespace dudedi {
namespace {

std::string section(std::string heading, const std::vector<std::string_view>& items) {
    if (items.empty()) {
        return {};
    }
    std::string text = std::move(heading) + "\r\n";
    for (const std::string_view item : items) {
        text += "- " + std::string(item) + " \r\n";
    }
    return text;
}

} // namespace

std::string getNewUpdatesMessage(const Updates& updates) {
    // The later headings bring the blank line that parts them from the section before.
    return section("Bug Fixes:", updates.FIX) + section("\r\nNew Features:", updates.NEW) +
           section("\r\nEnhancement:", updates.ENHANCE);
}

} // namespace dudedi
