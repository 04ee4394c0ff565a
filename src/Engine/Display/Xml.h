#pragma once

#include "Engine/Platform/Geometry.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

/// What the layouts of the atlas and of a bitmap font have in common. For .cpp files only.
namespace dudedi::Xml {

/// No picture is wider or higher than this many pixels, so no length within a layout is longer.
constexpr float LONGEST_LENGTH = 1 << 14;

/// Throws unless `file` is XML with the root element `root`.
inline pugi::xml_document parse(std::string_view file, const std::string& root) {
    pugi::xml_document document;
    if (!document.load_buffer(file.data(), file.size()) || !document.child(root.c_str())) {
        throw std::runtime_error("not a " + root + " layout");
    }
    return document;
}

/// The attribute's number, `absent` where there is none. Throws unless it lies from `least` to `most`,
/// which also refuses what is not a number: what a layout says is drawn, and must fit in pixels.
inline float number(pugi::xml_node element, const char* attribute, float least, float most,
                    float absent = 0) {
    const float value = element.attribute(attribute).as_float(absent);
    if (!(value >= least && value <= most)) {
        std::ostringstream message;
        message << element.name() << ' ' << attribute << " \"" << element.attribute(attribute).value()
                << "\" is not a number from " << least << " to " << most;
        throw std::runtime_error(message.str());
    }
    return value;
}

/// A length in pixels, which may also be an offset backwards; 0 where there is none.
inline float number(pugi::xml_node element, const char* attribute) {
    return number(element, attribute, -LONGEST_LENGTH, LONGEST_LENGTH);
}

/// A part of the picture.
inline Rect rect(pugi::xml_node element) {
    const auto length = [element](const char* attribute) {
        return number(element, attribute, 0, LONGEST_LENGTH);
    };
    return {length("x"), length("y"), length("width"), length("height")};
}

} // namespace dudedi::Xml
