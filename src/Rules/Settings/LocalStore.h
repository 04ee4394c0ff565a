#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// The local store: a tree of values, read from its file at first use and then changed in memory.
/// A file that does not parse is set aside, and keys that the game does not know are kept.
namespace dudedi::DataCenter {

/// The keys that lead from the record "gameData" to a value; at least one.
using StorePath = std::initializer_list<std::string_view>;
using StoreValue = std::variant<bool, int, std::string_view>;

/// A value that is missing, or of another type, reads as `fallback`.
std::string getDataString(StorePath path, std::string_view fallback);
int getDataInteger(StorePath path, int fallback);
bool getDataBool(StorePath path, bool fallback);

/// Creates the records on the way, in place of anything there that is no record.
void setDataStorage(StorePath path, StoreValue value);
/// Adds to a count that starts at 0.
void addToDataInteger(StorePath path, int amount);
void deleteDataStorage(std::string_view key);
/// Moves what lies under `key`, if anything, to `destination`.
void moveDataStorage(std::string_view key, StorePath destination);

/// Writes the file if the store has changed since the last call; cheap enough for every frame.
/// A write that fails is tried again at the next change and when the store is closed.
void flush();

/// Writes what is unwritten and forgets the store, so that the next use reads the file afresh.
void closeStore();

} // namespace dudedi::DataCenter
