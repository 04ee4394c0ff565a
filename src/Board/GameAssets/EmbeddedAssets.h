#pragma once

#include "Engine/Display/Resource.h"

/// The files that are built into the program.
namespace dudedi::EmbeddedAssets {

extern const Resource FontRoboto, FontRobotoSlab;
/// The bitmap font's picture and layout.
extern const Resource FontTextureTisa, FontXmlTisa;
/// The atlas's picture and layout.
extern const Resource outputpng, outputxml;
extern const Resource tada, move, hit, action, bomb, fail, next, correct, recycle;

} // namespace dudedi::EmbeddedAssets
