// Any bytes as a .ucs file: the reader never crashes or hangs, refuses with a
// reason, and what it accepts survives the writer and the reader again.

#include <cstdint>
#include <string_view>

#include "core/exchange/ucs_format.h"
#include "fuzz_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace stepwright::exchange;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    stepwright::fuzz::CheckRoundTrip(ReadUcs(bytes), ReadUcs, WriteUcs);
    return 0;
}
