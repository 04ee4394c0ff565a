/*
 * Edits text with a caret held as a byte offset, moved over whole UTF-8 characters by skipping
 * continuation bytes.
 */
#include "Engine/Controls/EditedLine.h"

#include <algorithm>

namespace dudedi {
namespace {

/// Whether a byte of UTF-8 is any but the first of its character.
bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

EditedLine::EditedLine(std::string text) : characters(std::move(text)), caret(characters.size()) {}

// The typed bytes must be whole characters, or the caret could end up inside one.
void EditedLine::type(std::string_view typed) {
    characters.insert(caret, typed);
    caret += typed.size();
}

void EditedLine::press(Key key) {
    switch (key) {
    case Key::Backspace: erase(previousStop(), caret); break;
    case Key::Delete: erase(caret, nextStop()); break;
    case Key::Left: caret = previousStop(); break;
    case Key::Right: caret = nextStop(); break;
    case Key::Home: caret = 0; break;
    case Key::End: caret = characters.size(); break;
    default: break;
    }
}

std::size_t EditedLine::previousStop() const {
    std::size_t stop = caret;
    // The step back happens in the condition. After "é", two bytes long, the caret goes from 2
    // over the continuation byte at 1 to 0.
    while (stop > 0 && isContinuation(characters[--stop])) {
    }
    return stop;
}

std::size_t EditedLine::nextStop() const {
    std::size_t stop = std::min(caret + 1, characters.size());
    while (stop < characters.size() && isContinuation(characters[stop])) {
        ++stop;
    }
    return stop;
}

// Setting the caret to `from` suits both Backspace and Delete. At either end of the text the range
// is empty and nothing changes.
void EditedLine::erase(std::size_t from, std::size_t to) {
    characters.erase(from, to - from);
    caret = from;
}

} // namespace dudedi
