// Any bytes as an .ssc file: the reader never crashes or hangs, refuses with
// a reason, every pump chart it lists reads or is refused with a reason, and
// what it accepts survives the writer and the reader again.

#include <cstdint>
#include <string_view>

#include "core/exchange/simfile.h"
#include "core/exchange/ssc_format.h"
#include "fuzz_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace stepwright::exchange;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    stepwright::fuzz::CheckEveryChart(Simfile(bytes, SimfileKind::Ssc));
    stepwright::fuzz::CheckRoundTrip(
        ReadSsc(bytes), [](std::string_view b) { return ReadSsc(b); }, WriteSsc);
    return 0;
}
