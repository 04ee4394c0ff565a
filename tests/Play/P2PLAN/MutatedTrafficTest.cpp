/*
 * Plays three-player games through a relay and slips in messages that are almost valid, made from
 * the traffic the relay has heard. Each game first runs undisturbed, which fills the lists the
 * Mutator picks from and lets the heap reach its working size. The mutants then go either to the
 * host or to the guests, and the heap of one receiving device is measured before and after. One
 * Party serves all the seeds, so each game has to finish with goHome before the next can start.
 */
#include "Play/P2PLAN/Party.h"
#include "support/Environment.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace dudedi {
namespace {

using nlohmann::json;

// 500 ticks of 0.1 s are 50 seconds of game time. They have to leave something in each stream's
// `heard`, because a pick from an empty list would divide by zero.
constexpr int HONEST_TICKS = 500;
constexpr int MUTATED_TICKS = 150;
// This is per connection: with two guests, the host gets 2 × 3 × 150 = 900 mutants in one game.
constexpr int MUTANTS_PER_TICK = 3;
constexpr long ALLOWED_GROWTH_BYTES = 512 * 1024;

json heapBytes(Device&, const json&) {
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer replaces the allocator that mallinfo2 reports on, so its own count is
    // needed here.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped separately and appear only in hblkhd, so both figures are added.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

/// Makes blocks that are nearly, but seldom quite, what a device has sent.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    // Applies none, one or two changes to the text and only then packs it, so that the block
    // around it is sound and the receiver gets as far as reading the content. About one block in
    // 50 is damaged after packing, which tests the block reader itself.
    std::string mutantOf(const std::vector<std::string>& traffic) {
        std::string text = pick(traffic);
        for (std::size_t changes = below(3); changes > 0; --changes) {
            below(3) == 0 ? damage(text) : swapWord(text, pick(traffic));
        }
        std::string block = packBlock(text);
        if (below(50) == 0) {
            damage(block);
        }
        return block;
    }

private:
    std::size_t below(std::size_t limit) { return random() % limit; }

    template <class T>
    T pick(const std::vector<T>& choices) {
        return choices[below(choices.size())];
    }

    void damage(std::string& text) {
        // The extra 1 allows a position just past the end, which replace, erase and insert all
        // accept. An empty text therefore works too, and a change can append.
        const std::size_t at = below(text.size() + 1);
        switch (below(3)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(random())); break;
        case 1: text.erase(at, 1 + below(40)); break;
        default: text.insert(at, text.substr(below(text.size() + 1), below(200)));
        }
    }

    /// The names, labels and numbers of a message; its JSON keys are none of these.
    static std::vector<std::string_view> wordsOf(std::string_view text) {
        std::vector<std::string_view> words;
        // A word runs up to the next separator or the end of the text. From
        // "fromPlayer":"P2","intRentAmt":0, it yields P2 and 0, as the keys begin with a small
        // letter. The dash separates as well, so -1 yields only 1.
        for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
            end = std::min(text.find_first_of("\"|:&@#$,;-", start), text.size());
            // The mask turns a negative char into a value from 0 to 255, which is the range these
            // functions are defined for.
            if (end > start && (std::isupper(text[start] & 0xFF) || std::isdigit(text[start] & 0xFF))) {
                words.push_back(text.substr(start, end - start));
            }
        }
        return words;
    }

    /// Mostly for a word of the same sort, so that the mutant gets past the first checks.
    void swapWord(std::string& text, const std::string& other) {
        static const std::vector<std::string> LABELS{"", "P1", "P2", "P3", "P4"};
        static const std::vector<std::string> NUMBERS{"0",   "1",          "2",    "3", "-1",
                                                      "104", "2147483647", "1e99", "[", "null"};
        // These are views into `text`, so `text` must not change before the replacement has been
        // chosen and the word's offset worked out.
        const std::vector<std::string_view> words = wordsOf(text);
        if (words.empty()) {
            return;
        }
        const std::string_view word = pick(words);
        // A label gives way to a label or to nothing, a word that starts with a digit to one of
        // NUMBERS, and any other word to one from `other`.
        const std::string replacement = std::ranges::count(LABELS, word) ? pick(LABELS)
                                        : std::isdigit(word[0])          ? pick(NUMBERS)
                                                                         : std::string(pick(wordsOf(other)));
        text.replace(word.data() - text.data(), word.size(), replacement);
    }

    std::mt19937_64 random;
};

/// Plays on while the relay adds mutants of the game's own traffic, for the host or for the guests.
void playAmongMutants(Party& party, Mutator& mutator, bool isHostSpared) {
    for (int ticks = 0; ticks < MUTATED_TICKS; ++ticks) {
        for (Relay::Connection& connection : party.relay->connections) {
            for (int mutants = 0; mutants < MUTANTS_PER_TICK; ++mutants) {
                Relay::Stream& stream = isHostSpared ? connection.toGuest : connection.toHost;
                // An injected block does not pass through the stream's tap, so `heard` keeps only
                // what the sender really sent and mutants are never mutated again.
                stream.inject(mutator.mutantOf(stream.heard));
            }
        }
        party.tick();
    }
    party.wait(5); // until the last cards have faded
}

/// GAMES sets the number of games.
TEST(LanMutatedTraffic, CausesNoFailureAndNoGrowthOnHostOrGuest) {
    Party party(3);
    for (int seed = 0; seed < sizeFromEnvironment("GAMES", 4); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const bool isHostSpared = seed % 2 == 1;
        // Even seeds aim at the host, device 0. Odd seeds aim at both guests, of which the first
        // is measured.
        DeviceProcess& victim = party.devices[isHostSpared ? 1 : 0];
        party.start({.seed = static_cast<std::uint64_t>(seed), .players = 3, .goal = 5, .isRelayed = true});
        for (int ticks = 0; ticks < HONEST_TICKS; ++ticks) {
            party.tick();
        }
        Mutator mutator(seed);
        // Measured after the undisturbed part, so that what the game itself allocates at its start
        // does not count as growth.
        const long before = victim.run(heapBytes);
        playAmongMutants(party, mutator, isHostSpared);
        EXPECT_LT(victim.run(heapBytes).get<long>() - before, ALLOWED_GROWTH_BYTES);
        party.goHome();
    }
}

} // namespace
} // namespace dudedi
