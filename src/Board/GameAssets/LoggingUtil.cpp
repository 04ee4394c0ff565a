/*
 * Gives each logging hook an empty body, so messages are dropped.
 */
#include "Board/GameAssets/LoggingUtil.h"

namespace dudedi::LoggingUtil {

void log(std::string_view) {}
void readLog() {}
void uploadLogFile() {}

} // namespace dudedi::LoggingUtil
