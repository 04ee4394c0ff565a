#include "Engine/Controls/SpeedGauge.h"

namespace dudedi {
namespace {

constexpr double MEMORY_SECONDS = 0.1;
/// Over a shorter time than this, a speed is mostly noise.
constexpr double MIN_SECONDS = 0.01;

} // namespace

void SpeedGauge::record(Point position, double now) {
    std::erase_if(samples, [now](const Sample& sample) { return now - sample.time > MEMORY_SECONDS; });
    samples.push_back({position, now});
}

Point SpeedGauge::velocity() const {
    const double seconds = samples.empty() ? 0 : samples.back().time - samples.front().time;
    if (seconds < MIN_SECONDS) {
        return {};
    }
    return (samples.back().position - samples.front().position) * static_cast<float>(1 / seconds);
}

} // namespace dudedi
