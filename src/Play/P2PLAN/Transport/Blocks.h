#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// On the wire each envelope is one block: a whole zlib stream, with nothing before or after it.
namespace dudedi {

std::string packBlock(std::string_view text);

/// Finds the blocks in a connection's bytes, however these are split or merged.
class BlockReader {
public:
    /// A larger block, packed or inflated, counts as one that does not inflate.
    static constexpr std::size_t MAX_BLOCK_BYTES = 64 * 1024;

    struct Handlers {
        std::function<void(std::string_view text)> onBlock;
        /// Something did not inflate. It is skipped up to the next block, and reported once.
        std::function<void(std::string_view reason)> onDamage;
    };

    explicit BlockReader(Handlers handlers);
    ~BlockReader();

    void feed(std::string_view bytes);

private:
    class Inflater;

    void seekHeader(std::string_view& bytes);
    void readBlock(std::string_view& bytes);
    void reportDamage(std::string_view reason);

    Handlers handlers;
    std::string header;                 ///< between blocks: the latest bytes, which may begin the next one
    std::unique_ptr<Inflater> inflater; ///< within a block
    bool isSkipping = false;
};

} // namespace dudedi
