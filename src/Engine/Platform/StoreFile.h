#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The file behind the local store: DudediCardGame/game_data.json in the user's data folder.
namespace dudedi::StoreFile {

/// The file's text, or nothing when there is no file. A file that cannot be read gives the empty text.
std::optional<std::string> read();

/// Renames the file to game_data.json.damaged, where no later write destroys it.
void keepAsDamaged();

/// Replaces the file in one step: however the program ends, the file holds the old text or the new one.
/// A failure leaves the old file whole, prints one line on standard error and gives false.
bool write(std::string_view text);

} // namespace dudedi::StoreFile
