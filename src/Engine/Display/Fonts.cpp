/*
 * Loads each font as it is registered, so a bad file fails there and not at the first text. A
 * family registered twice keeps its first font.
 */
#include "Engine/Display/Fonts.h"

#include "Engine/Display/BitmapFont.h"
#include "Engine/Display/TextStyle.h"
#include "Engine/Display/TrueTypeFont.h"

namespace dudedi {

void Fonts::addTrueType(std::string_view family, Resource file) {
    loadOrDie(file.name, [&] { families.emplace(family, std::make_unique<TrueTypeFont>(file.bytes)); });
}

void Fonts::addBitmap(std::string_view family, Resource picture, Resource layout) {
    loadOrDie(family,
              [&] { families.emplace(family, std::make_unique<BitmapFont>(picture.bytes, layout.bytes)); });
}

// Throws if the default family is missing too, so that one must be registered before an unknown
// name is looked up.
Font& Fonts::find(std::string_view family) const {
    const auto found = families.find(family);
    return *(found == families.end() ? families.at(std::string(TextStyle{}.font)) : found->second);
}

} // namespace dudedi
