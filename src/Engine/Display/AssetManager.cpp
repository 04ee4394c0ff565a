/*
 * Queues resources as jobs, each paired with the method that loads it, and works through them in
 * order, a share at each frame. The order matters: a layout ties its pictures to the sheet loaded
 * last, so the two are queued as neighbours. Pictures keep pointers into `sheets`, which is a list
 * so that its elements stay put as it grows.
 */
#include "Engine/Display/AssetManager.h"

#include "Engine/Display/Xml.h"

#include <stdexcept>

namespace dudedi {
namespace {

/// A frame starts on no further resource once it has loaded this much.
constexpr std::size_t BYTES_PER_FRAME = 48 * 1024;
/// The pixels of a sheet to each point of the stage: beyond these a picture would be a speck or a field.
constexpr float LEAST_PIXELS_PER_POINT = 1.0F / 16;
constexpr float MOST_PIXELS_PER_POINT = 16;

// Serves both maps. Their transparent comparison finds a `string_view` without building a string
// first.
template <class Assets>
const auto& named(const Assets& assets, std::string_view name) {
    const auto found = assets.find(name);
    if (found == assets.end()) {
        throw std::out_of_range("no asset is named " + std::string(name));
    }
    return found->second;
}

} // namespace

void AssetManager::enqueueAtlas(Resource picture, Resource layout) {
    queue.push_back({picture, &AssetManager::loadSheet});
    queue.push_back({layout, &AssetManager::loadLayout});
}

void AssetManager::enqueueSound(Resource sound) {
    queue.push_back({sound, &AssetManager::loadSound});
}

void AssetManager::loadQueue(Node& owner, std::function<void(double)> onProgress) {
    owner.everyFrame([this, onProgress = std::move(onProgress)](double) {
        loadFrameShare();
        if (jobsDone < queue.size()) {
            onProgress(static_cast<double>(jobsDone) / static_cast<double>(queue.size()));
            return true;
        }
        onProgress(1);
        Speaker::current().close();
        return false;
    });
}

void AssetManager::loadFrameShare() {
    // The sum is checked before a job, not after, so even a resource larger than the share gets
    // loaded. Of three with 30 KB each, two load in this frame, as 30 is below 48, and the third
    // waits.
    for (std::size_t bytes = 0; bytes < BYTES_PER_FRAME && jobsDone < queue.size(); ++jobsDone) {
        const Job& job = queue[jobsDone];
        loadOrDie(job.resource.name, [&] { (this->*job.load)(job.resource); });
        bytes += job.resource.bytes.size();
    }
}

void AssetManager::loadSheet(Resource png) {
    sheets.emplace_back(Bitmap::fromPng(png.bytes));
}

void AssetManager::loadLayout(Resource layout) {
    const pugi::xml_document document = Xml::parse(layout.bytes, "atlas");
    const pugi::xml_node atlas = document.document_element();
    const float pixelsPerPoint =
        Xml::number(atlas, "scale", LEAST_PIXELS_PER_POINT, MOST_PIXELS_PER_POINT, 1);
    for (const pugi::xml_node part : atlas.children("picture")) {
        const std::string name = part.attribute("name").as_string();
        const Rect pixels = Xml::rect(part);
        // With a scale of 2, a part 100 pixels wide measures 50 points. A name that comes again
        // replaces the earlier picture.
        pictures[name] = {name, &sheets.back(), pixels, pixels.size() * (1 / pixelsPerPoint)};
    }
}

void AssetManager::loadSound(Resource sound) {
    // Unlike with pictures, a name that is already there keeps its first sound.
    sounds.emplace(sound.name, Speaker::current().decode(sound.bytes));
}

const Picture& AssetManager::picture(std::string_view name) const {
    return named(pictures, name);
}

void AssetManager::playSound(std::string_view name) const {
    Speaker::current().play(named(sounds, name));
    // Calling an empty `std::function` would throw, and listening is optional.
    if (onSoundPlayed) {
        onSoundPlayed(name);
    }
}

} // namespace dudedi
