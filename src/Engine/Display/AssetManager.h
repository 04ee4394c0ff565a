#pragma once

#include "Engine/Display/Node.h"
#include "Engine/Display/Picture.h"
#include "Engine/Display/Resource.h"
#include "Engine/Display/Sheet.h"
#include "Engine/Platform/Speaker.h"

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace dudedi {

/// Loads pictures and sounds a few at a frame, then serves them by name. A resource that does not load
/// is a fatal failure.
class AssetManager {
public:
    /// A PNG, and the layout that names its parts.
    void enqueueAtlas(Resource picture, Resource layout);
    void enqueueSound(Resource sound);

    /// Works through the queue on the frame clock, for as long as `owner` lives. Progress is reported
    /// from 0 to 1, and as exactly 1 once only: when all is loaded.
    void loadQueue(Node& owner, std::function<void(double)> onProgress);

    /// Both throw on a name that is not loaded.
    const Picture& picture(std::string_view name) const;
    void playSound(std::string_view name) const;

    /// Is told the name of every sound that is played, even where nothing can be heard.
    std::function<void(std::string_view)> onSoundPlayed;

private:
    struct Job {
        Resource resource;
        void (AssetManager::*load)(Resource);
    };

    void loadFrameShare();
    void loadSheet(Resource png);
    void loadLayout(Resource layout);
    void loadSound(Resource sound);

    std::vector<Job> queue;
    std::size_t jobsDone = 0;
    std::list<Sheet> sheets;
    std::map<std::string, Picture, std::less<>> pictures;
    std::map<std::string, Sound, std::less<>> sounds;
};

} // namespace dudedi
