#pragma once

#include "Engine/Display/Resource.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace dudedi {

/// A file that the build has made from assets/; it is read once and kept.
inline Resource builtAsset(const std::string& name) {
    static std::map<std::string, std::string> files;
    const auto [file, isNew] = files.try_emplace(name);
    if (isNew) {
        std::ifstream stream(std::filesystem::path(DUDEDI_BINARY_DIR) / "assets" / name, std::ios::binary);
        file->second = (std::ostringstream() << stream.rdbuf()).str();
    }
    return {file->first, file->second};
}

} // namespace dudedi
