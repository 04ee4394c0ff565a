#pragma once

#include "Engine/Platform/Geometry.h"
#include "Engine/Platform/Sdl.h"
#include "Engine/Platform/Single.h"
#include "Engine/Platform/Texture.h"
#include "Engine/Platform/Window.h"

namespace dudedi {

/// A colour and its opacity. Textures are multiplied by it, so the default leaves them as they are.
struct Ink {
    Color color = 0xFFFFFF;
    float alpha = 1;
};

/// The drawing calls, on the GPU if there is one. Every rectangle is in whole pixels.
class Renderer : public Single<Renderer> {
public:
    explicit Renderer(const Window& window);

    bool isSoftware() const { return software; }
    Size outputSize() const;

    void clear(Ink ink);
    void setClip(Rect area);
    void fillRect(Rect area, Ink ink);
    void draw(const Texture& texture, Rect part, Rect area, Ink ink);
    void present();

    SDL_Renderer* handle() const { return renderer.get(); }

private:
    Sdl::Owned<SDL_Renderer> renderer;
    bool software = false;
};

} // namespace dudedi
