#include "Play/P2PLAN/Transport/Blocks.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>
#include <utility>

namespace dudedi {
namespace {

constexpr std::size_t HEADER_BYTES = 2;

/// RFC 1950: the deflate method with a window of at most 32 KiB, and a check that divides by 31.
bool isHeader(std::string_view bytes) {
    const unsigned method = static_cast<unsigned char>(bytes[0]);
    const unsigned flags = static_cast<unsigned char>(bytes[1]);
    return (method & 0x8F) == Z_DEFLATED && (method << 8 | flags) % 31 == 0;
}

} // namespace

std::string packBlock(std::string_view text) {
    uLongf size = compressBound(text.size());
    std::string block(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(block.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                  text.size(), Z_BEST_SPEED) != Z_OK) {
        throw std::bad_alloc();
    }
    block.resize(size);
    return block;
}

/// Inflates one block.
class BlockReader::Inflater {
public:
    Inflater() {
        if (inflateInit(&stream) != Z_OK) {
            throw std::bad_alloc();
        }
    }
    Inflater(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream); }

    /// Takes off `bytes` what belongs to the block. A byte at a time: given more, zlib would read on past
    /// the point where the block goes wrong, so where the next one is sought would depend on how the bytes
    /// arrived.
    void take(std::string_view& bytes) {
        while (!bytes.empty() && !isComplete() && !damage()) {
            stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
            stream.avail_in = 1;
            do {
                inflateSome();
            } while (stream.avail_out == 0 && !isComplete() && !damage());
            if (stream.avail_in > 0) { // the block ended, or went wrong, before this byte
                return;
            }
            bytes.remove_prefix(1);
        }
    }

    bool isComplete() const { return status == Z_STREAM_END; }

    /// Why the block does not inflate; null while all is well.
    const char* damage() const {
        if (stream.total_in > MAX_BLOCK_BYTES || stream.total_out > MAX_BLOCK_BYTES) {
            return "block too large";
        }
        const bool isSound = status == Z_OK || status == Z_BUF_ERROR || isComplete();
        return isSound ? nullptr : zError(status);
    }

    std::string text;

private:
    void inflateSome() {
        std::array<char, 4096> piece;
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(piece.data(), piece.size() - stream.avail_out);
    }

    z_stream stream{};
    int status = Z_OK;
};

BlockReader::BlockReader(Handlers handlers) : handlers(std::move(handlers)) {}

BlockReader::~BlockReader() = default;

void BlockReader::feed(std::string_view bytes) {
    while (!bytes.empty()) {
        if (inflater) {
            readBlock(bytes);
        } else {
            seekHeader(bytes);
        }
    }
}

void BlockReader::seekHeader(std::string_view& bytes) {
    header += bytes.front();
    bytes.remove_prefix(1);
    if (header.size() < HEADER_BYTES) {
        return;
    }
    if (isHeader(header)) {
        std::string_view start = header;
        inflater = std::make_unique<Inflater>();
        inflater->take(start);
        header.clear();
    } else {
        header.erase(0, 1);
        reportDamage("incorrect header");
    }
}

void BlockReader::readBlock(std::string_view& bytes) {
    inflater->take(bytes);
    if (const char* reason = inflater->damage()) {
        inflater.reset();
        reportDamage(reason);
    } else if (inflater->isComplete()) {
        const auto finished = std::move(inflater);
        isSkipping = false;
        handlers.onBlock(finished->text);
    }
}

void BlockReader::reportDamage(std::string_view reason) {
    if (!std::exchange(isSkipping, true)) {
        handlers.onDamage(reason);
    }
}

} // namespace dudedi
