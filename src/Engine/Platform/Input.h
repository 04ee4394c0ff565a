#pragma once

namespace dudedi {

/// The life of a touch. It is cancelled, in place of ending, when it turns into a drag of something
/// else or the system takes it away.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The keys that mean something here: the hardware back key and the editing keys.
enum class Key { Back, Backspace, Delete, Left, Right, Home, End, Enter };

} // namespace dudedi
