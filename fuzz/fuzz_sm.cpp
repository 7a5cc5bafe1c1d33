// Any bytes as an .sm file: the reader never crashes or hangs, refuses with
// a reason, every pump chart it lists reads or is refused with a reason, and
// what it accepts survives the .ssc writer and reader.

#include <cstdint>
#include <string_view>

#include "core/exchange/simfile.h"
#include "core/exchange/ssc_format.h"
#include "fuzz_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace stepwright::exchange;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    stepwright::fuzz::CheckEveryChart(Simfile(bytes, SimfileKind::Sm));
    stepwright::fuzz::CheckRoundTrip(
        ReadSm(bytes), [](std::string_view b) { return ReadSsc(b); }, WriteSsc);
    return 0;
}
