#pragma once

#include "Engine/Display/Node.h"
#include "Engine/Display/Picture.h"

namespace dudedi {

/// An atlas picture, at its own size or stretched to another.
class Image : public Node {
public:
    explicit Image(const Picture& picture);
    Image(const Picture& picture, Size size);

    const Picture& picture() const { return *shown; }
    /// Shows another picture at the same size.
    void setPicture(const Picture& picture) { change(shown, &picture); }

    void draw(Painter& painter) override;

private:
    const Picture* shown;
};

} // namespace dudedi
