#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// Asks whether to create a room or to join one, and lays the chosen room over the welcome page.
void showNetworkMenu(Node& welcomePage);

} // namespace dudedi
