// A move's JSON alone.
#include "Payloads.h"

using namespace dudedi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A refused text is a fine outcome; other exceptions go on to libFuzzer.
    try {
        readMoveTwice(bytesOf(data, size));
    } catch (const MalformedMessage&) {
    }
    return 0;
}
