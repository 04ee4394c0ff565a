/*
 * Checks that BlockReader finds zlib blocks in a stream of bytes however it is cut, and that a bad
 * block costs only itself. The helper `read` feeds a reader piece by piece and lists its blocks
 * and damage reports in the order of the callbacks, so one list shows both what was found and what
 * was lost.
 */
#include "Play/P2PLAN/Transport/Blocks.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace dudedi {
namespace {

using testing::ElementsAre;

constexpr std::size_t LIMIT = BlockReader::MAX_BLOCK_BYTES;

/// The blocks in `bytes`, with "!" for each report of damage, when they arrive in pieces of the given size.
std::vector<std::string> read(std::string_view bytes, std::size_t pieceSize) {
    std::vector<std::string> found;
    BlockReader reader({.onBlock = [&](std::string_view text) { found.emplace_back(text); },
                        .onDamage = [&](std::string_view) { found.emplace_back("!"); }});
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        reader.feed(bytes.substr(at, pieceSize));
    }
    return found;
}

std::string packAtLevel(std::string_view text, int level) {
    // compressBound gives the room needed at worst; compress2 then overwrites `size` with the true
    // length, to which the block is cut.
    uLongf size = compressBound(text.size());
    std::string block(size, '\0');
    compress2(reinterpret_cast<Bytef*>(block.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
              text.size(), level);
    return block.substr(0, size);
}

TEST(Blocks, AreFoundHoweverTheBytesAreSplitOrMerged) {
    const std::string large(LIMIT, 'x');
    const std::string bytes =
        packBlock("one;") + packAtLevel("two;", 0) + packAtLevel(large, 9) + packBlock("");
    for (std::size_t pieceSize = 1; pieceSize <= bytes.size(); ++pieceSize) {
        ASSERT_THAT(read(bytes, pieceSize), ElementsAre("one;", "two;", large, "")) << pieceSize;
    }
}

TEST(Blocks, ThatDoNotInflateOrAreTooLargeCostOnlyThemselves) {
    std::string badChecksum = packBlock("lost;");
    // The last byte belongs to the checksum, so the text inflates in full before the damage can
    // show.
    badChecksum.back() ^= 1;
    // Too large once its last byte is inflated: what follows must not be taken for its check.
    std::string tooLargeUnchecked = packAtLevel(std::string(LIMIT + 1, 'x'), 9);
    // The checksum at the end of a zlib stream is four bytes long.
    tooLargeUnchecked.resize(tooLargeUnchecked.size() - 4);
    // The last case holds a text below the limit, but level 0 stores it unpacked, and the header,
    // block header and checksum lift the block itself above the limit.
    for (const std::string& bad : {
             std::string("GET / HTTP/1.1\r\n8"),
             badChecksum,
             packBlock(std::string(LIMIT + 1, 'x')),
             packBlock(std::string(100 * LIMIT, 'x')),
             tooLargeUnchecked,
             packAtLevel(std::string(LIMIT - 1, '.'), 0),
         }) {
        const std::string bytes = packBlock("before;") + bad + packBlock("after;");
        for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{1000}, bytes.size()}) {
            EXPECT_THAT(read(bytes, pieceSize), ElementsAre("before;", "!", "after;")) << bad.size();
        }
    }
}

} // namespace
} // namespace dudedi
