#pragma once

#include "Engine/Display/Font.h"
#include "Engine/Display/Resource.h"
#include "Engine/Platform/Single.h"

#include <map>
#include <memory>
#include <string>

namespace dudedi {

/// The registered fonts, by family name.
class Fonts : public Single<Fonts> {
public:
    void addTrueType(std::string_view family, Resource file);
    void addBitmap(std::string_view family, Resource picture, Resource layout);

    /// The default family of a text style stands in for one that is not registered.
    Font& find(std::string_view family) const;

private:
    std::map<std::string, std::unique_ptr<Font>, std::less<>> families;
};

} // namespace dudedi
