/*
 * Keeps the player's data as a JSON tree in memory, in the one openedStore that all functions here
 * share. The first use reads the file. Getters walk the tree through valueAt, while changes go
 * through put or deleteDataStorage, which mark the store as changed. flush and closeStore turn
 * that mark into a write.
 */
#include "Rules/Settings/LocalStore.h"

#include "Engine/Platform/StoreFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace dudedi::DataCenter {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view GAME_DATA = "gameData";
constexpr int INDENT = 2;
/// Copying and writing a tree are recursive, so a file nested without reason could overflow the stack.
constexpr int MAX_DEPTH = 64;
constexpr std::int64_t SMALLEST_INT = std::numeric_limits<int>::min();
constexpr std::int64_t LARGEST_INT = std::numeric_limits<int>::max();

enum class FileState { UpToDate, Changed, WriteFailed };

struct Store {
    Json root;
    FileState fileState = FileState::UpToDate;
};

std::optional<Store> openedStore;

std::optional<Json> parseRoot(const std::string& text) {
    bool isTooDeep = false;
    // Returning false only drops the part that is too deep, so the flag is needed to refuse the
    // whole text.
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        isTooDeep = isTooDeep || depth > MAX_DEPTH;
        return !isTooDeep;
    };
    Json root = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    // A text that does not parse gives a discarded value, which is no object either.
    if (isTooDeep || !root.is_object()) {
        return std::nullopt;
    }
    return std::make_optional(std::move(root));
}

Json readRoot() {
    if (const auto text = StoreFile::read()) {
        if (auto root = parseRoot(*text)) {
            return std::move(*root);
        }
        StoreFile::keepAsDamaged();
    }
    return Json::object();
}

Store& store() {
    if (!openedStore) {
        openedStore = Store{readRoot()};
    }
    return *openedStore;
}

void writeFile() {
    // Invalid UTF-8 in a string is replaced, since the default handler would throw.
    const auto text = store().root.dump(INDENT, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
    store().fileState = StoreFile::write(text + '\n') ? FileState::UpToDate : FileState::WriteFailed;
}

const Json& child(const Json& parent, std::string_view key) {
    // Static, so that the returned reference stays valid. find gives end() on anything but an
    // object, so a path that runs through a plain value also ends at null.
    static const Json missing;
    const auto found = parent.find(key);
    return found != parent.end() ? *found : missing;
}

/// Null when there is no such value.
const Json& valueAt(StorePath path) {
    const Json* node = &child(store().root, GAME_DATA);
    for (const std::string_view key : path) {
        node = &child(*node, key);
    }
    return *node;
}

void put(StorePath path, Json value) {
    Json* node = &store().root[GAME_DATA];
    for (const std::string_view key : path) {
        if (!node->is_object()) {
            *node = Json::object();
        }
        node = &(*node)[key];
    }
    // JSON numbers compare by value across types, so 1 equals 1.0; the type test lets an integer
    // replace such a float. An equal value of the same type leaves the store unmarked and saves a
    // write.
    if (node->type() != value.type() || *node != value) {
        *node = std::move(value);
        store().fileState = FileState::Changed;
    }
}

bool fitsInt(const Json& value) {
    // A double holds each int exactly, and an unsigned value too large for 64 signed bits stays
    // large here instead of turning negative.
    return value.is_number_integer() && value.get<double>() >= SMALLEST_INT &&
           value.get<double>() <= LARGEST_INT;
}

} // namespace

std::string getDataString(StorePath path, std::string_view fallback) {
    const Json& value = valueAt(path);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int getDataInteger(StorePath path, int fallback) {
    const Json& value = valueAt(path);
    return fitsInt(value) ? value.get<int>() : fallback;
}

bool getDataBool(StorePath path, bool fallback) {
    const Json& value = valueAt(path);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

void setDataStorage(StorePath path, StoreValue value) {
    std::visit([path](auto plain) { put(path, plain); }, value);
}

void addToDataInteger(StorePath path, int amount) {
    // Added in 64 bits, 2147483647 + 1 does not overflow and is then clamped back to 2147483647.
    const std::int64_t sum = std::int64_t{getDataInteger(path, 0)} + amount;
    put(path, std::clamp(sum, SMALLEST_INT, LARGEST_INT));
}

void deleteDataStorage(std::string_view key) {
    // The test keeps operator[] from creating the record, and erase from meeting a value that is
    // no object.
    if (child(store().root, GAME_DATA).contains(key)) {
        store().root[GAME_DATA].erase(key);
        store().fileState = FileState::Changed;
    }
}

void moveDataStorage(std::string_view key, StorePath destination) {
    if (const Json& value = valueAt({key}); !value.is_null()) {
        // put takes its own copy of the value, which matters because the reference points into the
        // tree that put changes.
        put(destination, value);
        deleteDataStorage(key);
    }
}

void flush() {
    if (openedStore && openedStore->fileState == FileState::Changed) {
        writeFile();
    }
}

void closeStore() {
    if (openedStore && openedStore->fileState != FileState::UpToDate) {
        writeFile();
    }
    openedStore.reset();
}

} // namespace dudedi::DataCenter
