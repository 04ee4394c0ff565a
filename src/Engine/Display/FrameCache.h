#pragma once

#include "Engine/Platform/Texture.h"

#include <map>

namespace dudedi {

/// Keeps textures for as long as every frame draws them, so it never holds more than two frames show.
template <class Key>
class FrameCache {
public:
    /// `make` gives the bitmap of a texture that is not there yet.
    template <class Make>
    const Texture& get(const Key& key, Make&& make) {
        auto found = drawnNow.find(key);
        if (found == drawnNow.end()) {
            auto kept = drawnBefore.extract(key);
            found = kept ? drawnNow.insert(std::move(kept)).position : drawnNow.emplace(key, make()).first;
        }
        return found->second;
    }

    void endFrame() {
        drawnBefore.swap(drawnNow);
        drawnNow.clear();
    }

private:
    std::map<Key, Texture> drawnNow;
    std::map<Key, Texture> drawnBefore;
};

} // namespace dudedi
