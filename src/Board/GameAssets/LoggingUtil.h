#pragma once

#include <string_view>

/// Where a log would be attached. The game keeps none, so these hooks do nothing.
namespace dudedi::LoggingUtil {

void log(std::string_view message);
void readLog();
void uploadLogFile();

} // namespace dudedi::LoggingUtil
