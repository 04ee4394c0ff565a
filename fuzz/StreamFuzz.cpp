// The bytes of a connection: zlib blocks merged, split and damaged, read by the block reader and on into
// the envelopes and their payloads.
//
// An input that begins like a block is taken as the bytes themselves, as captured from a game. Any other
// is a script that packs texts as blocks, damages them and splits the stream.
#include "Payloads.h"
#include "Play/P2PLAN/Transport/Blocks.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <random>

using namespace dudedi;

namespace {

/// The first byte of every block that the game packs.
constexpr char BLOCK_START = 0x78;

struct Arrivals {
    std::vector<std::string> texts;
    int damages = 0;
};

/// Feeds the stream in pieces whose sizes `nextSize` gives, and reads each block's envelopes.
template <class NextSize>
Arrivals read(std::string_view stream, NextSize nextSize) {
    Arrivals arrivals;
    BlockReader reader{{
        .onBlock = [&](std::string_view text) { arrivals.texts.emplace_back(text); },
        .onDamage = [&](std::string_view) { ++arrivals.damages; },
    }};
    while (!stream.empty()) {
        const std::size_t size = std::min<std::size_t>(nextSize(), stream.size());
        reader.feed(stream.substr(0, size));
        stream.remove_prefix(size);
    }
    return arrivals;
}

void readEnvelopes(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        for (const SocketMsg& message : MsgHandler::getMsgs(text)) {
            readEveryPayload(message);
        }
    }
}

void readCaptured(std::string_view stream) {
    const Arrivals whole = read(stream, [&] { return stream.size(); });
    const Arrivals bytes = read(stream, [] { return 1; });
    requireProperty(bytes.texts == whole.texts && bytes.damages == whole.damages,
                    "a stream read byte by byte gives what it gives read at once");
    readEnvelopes(whole.texts);
}

enum class Step { Pack, PackLarge, Insert, Damage, Cut, kMaxValue = Cut };

void readScripted(FuzzedDataProvider& script) {
    std::minstd_rand splits(script.ConsumeIntegral<std::uint32_t>());
    std::vector<std::string> blocks;
    std::vector<std::string> sound; // the texts of the blocks while none is damaged
    bool isDamaged = false;
    while (script.remaining_bytes() > 0) {
        switch (script.ConsumeEnum<Step>()) {
        case Step::Pack: sound.push_back(script.ConsumeRandomLengthString()); break;
        case Step::PackLarge: {
            const auto size = script.ConsumeIntegralInRange<std::size_t>(0, 2 * BlockReader::MAX_BLOCK_BYTES);
            sound.emplace_back(size, script.ConsumeIntegral<char>());
            break;
        }
        case Step::Insert:
            blocks.push_back(script.ConsumeRandomLengthString());
            isDamaged = true;
            continue;
        case Step::Damage:
            if (!blocks.empty() && !blocks.back().empty()) {
                std::string& block = blocks.back();
                block[script.ConsumeIntegralInRange<std::size_t>(0, block.size() - 1)] ^=
                    script.ConsumeIntegralInRange<char>(1, 127);
                isDamaged = true;
            }
            continue;
        case Step::Cut:
            if (!blocks.empty()) {
                std::string& block = blocks.back();
                block.resize(script.ConsumeIntegralInRange<std::size_t>(0, block.size()));
                isDamaged = true;
            }
            continue;
        }
        blocks.push_back(packBlock(sound.back()));
        const bool isTooLarge = sound.back().size() > BlockReader::MAX_BLOCK_BYTES ||
                                blocks.back().size() > BlockReader::MAX_BLOCK_BYTES;
        isDamaged = isDamaged || isTooLarge;
    }
    std::string stream;
    for (const std::string& block : blocks) {
        stream += block;
    }
    const Arrivals arrivals = read(stream, [&] { return 1 + splits() % 300; });
    if (!isDamaged) {
        requireProperty(arrivals.texts == sound && arrivals.damages == 0,
                        "sound blocks arrive whole, in order, however the stream is split");
    }
    readEnvelopes(arrivals.texts);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = bytesOf(data, size);
    if (!bytes.empty() && bytes.front() == BLOCK_START) {
        readCaptured(bytes);
    } else {
        FuzzedDataProvider script(data, size);
        readScripted(script);
    }
    return 0;
}
