#pragma once

#include "Engine/Platform/Geometry.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

/// What the layouts of the atlas and of a bitmap font have in common. For .cpp files only.
namespace dudedi::Xml {

/// Throws unless `file` is XML with the root element `root`.
inline pugi::xml_document parse(std::string_view file, const std::string& root) {
    pugi::xml_document document;
    if (!document.load_buffer(file.data(), file.size()) || !document.child(root.c_str())) {
        throw std::runtime_error("not a " + root + " layout");
    }
    return document;
}

inline float number(pugi::xml_node element, const char* attribute) {
    return element.attribute(attribute).as_float();
}

inline Rect rect(pugi::xml_node element) {
    return {number(element, "x"), number(element, "y"), number(element, "width"), number(element, "height")};
}

} // namespace dudedi::Xml
