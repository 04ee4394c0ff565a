#pragma once

#include "Engine/Platform/Geometry.h"

#include <vector>

namespace dudedi {

/// Tells how fast a finger has been moving during the last moment.
class SpeedGauge {
public:
    void record(Point position, double now);

    /// In points per second, up to the last record; zero for a finger that had come to rest.
    Point velocity() const;

private:
    struct Sample {
        Point position;
        double time;
    };

    std::vector<Sample> samples;
};

} // namespace dudedi
