#pragma once

/// Typed text arrives only between `show` and `hide`; a device without keys shows its own keyboard.
namespace dudedi::SoftKeyboard {

enum class Kind { Text, Numeric };

void show(Kind kind);
void hide();

} // namespace dudedi::SoftKeyboard
