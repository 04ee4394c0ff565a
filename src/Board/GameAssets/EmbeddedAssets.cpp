/*
 * Has the assembler copy whole asset files into the program's read-only data, and wraps each in a
 * `Resource` made of its name and the two ends of its bytes. The identifier doubles as the
 * resource's name, and `Sounds` passes that name to the asset library.
 */
#include "Board/GameAssets/EmbeddedAssets.h"

/// Defines the resource `name` as the bytes of `file`, which the build has made from assets/.
#define EMBED(name, file)                                                                                    \
    asm(".pushsection .rodata\n"                                                                             \
        "embedded_" #name "_begin: .incbin \"" file "\"\n"                                                   \
        "embedded_" #name "_end:\n"                                                                          \
        ".popsection");                                                                                      \
    extern "C" const char embedded_##name##_begin[], embedded_##name##_end[];                                \
    const Resource name {                                                                                    \
#name, {                                                                                             \
            embedded_##name##_begin, embedded_##name##_end                                                   \
        }                                                                                                    \
    }

namespace dudedi::EmbeddedAssets {

// Each name must match a declaration in the header, whose `extern` gives these constants external
// linkage; a `const` at namespace scope would otherwise stay private to this file.
EMBED(FontRoboto, "FontRoboto.ttf");
EMBED(FontRobotoSlab, "FontRobotoSlab.ttf");
EMBED(FontTextureTisa, "fonttisa.png");
EMBED(FontXmlTisa, "fonttisa.xml");
EMBED(outputpng, "outputpng.png");
EMBED(outputxml, "outputxml.xml");
// No terminator is added after the bytes, so a reader must stop at the end label.
EMBED(tada, "tada.mp3");
EMBED(move, "move.mp3");
EMBED(hit, "hit.mp3");
EMBED(action, "action.mp3");
EMBED(bomb, "bomb.mp3");
EMBED(fail, "fail.mp3");
EMBED(next, "next.mp3");
EMBED(correct, "correct.mp3");
EMBED(recycle, "recycle.mp3");

} // namespace dudedi::EmbeddedAssets
