/*
 * Measures the process's memory over the run and reports how far it has grown since the warm-up.
 * Sample decides whether a measurement is due and SampleNow takes it, storing a point and, once,
 * the baselines that GrowthBytes and PrintSummary compare the latest point with. Sanitizer builds
 * judge growth by heap in use, other builds by resident memory.
 */
#include "soak_memory.h"

#include "soak_report.h"

#include <malloc.h>
#include <unistd.h>

#ifdef STEPWRIGHT_SANITIZED
#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <cstdio>

namespace stepwright {

int64_t ResidentBytes() {
    long long size = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    const int read = std::fscanf(statm, "%lld %lld", &size, &resident);
    std::fclose(statm);
    // statm counts in pages: 25600 pages of 4096 bytes are 100 MB. A failed read gives 0, not an
    // error.
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) : 0;
}

int64_t HeapBytes() {
#ifdef STEPWRIGHT_SANITIZED
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // glibc's count: small blocks in use plus the blocks it maps one by one.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

void MemoryCurve::Sample(double elapsedSeconds) {
    if (elapsedSeconds < m_nextDue) return;
    SampleNow(elapsedSeconds);
    while (m_nextDue <= elapsedSeconds) m_nextDue += m_every;
}

void MemoryCurve::SampleNow(double elapsedSeconds) {
    const int64_t bytes = ResidentBytes();
    const int64_t heap = HeapBytes();
    m_points.push_back({elapsedSeconds, bytes, heap});
    m_peak = std::max(m_peak, bytes);
    // -1 marks a baseline not yet taken, so only the first sample late enough sets it.
    if (m_baseline < 0 && elapsedSeconds >= m_warmUp) {
        m_baseline = bytes;
        m_heapBaseline = heap;
    }
    std::printf("soak: rss %6.1f MB (heap in use %6.1f MB) at %5.0f s, %lld actions\n",
                double(bytes) / (1 << 20), double(heap) / (1 << 20), elapsedSeconds,
                static_cast<long long>(Tally().actions));
    // FailSoak leaves through _Exit, which need not write out buffered output, so each line is
    // flushed at once.
    std::fflush(stdout);
}

// Negative when memory has shrunk. A baseline implies a stored point, so back() has an element to
// return.
int64_t MemoryCurve::GrowthBytes() const {
    if (m_baseline < 0) return 0;
#ifdef STEPWRIGHT_SANITIZED
    return m_points.back().heap - m_heapBaseline;
#else
    return Last() - m_baseline;
#endif
}

// Must branch as GrowthBytes does, or the label would name the wrong measure.
const char* MemoryCurve::GrowthMeasure() const {
#ifdef STEPWRIGHT_SANITIZED
    return "heap in use";
#else
    return "resident memory";
#endif
}

void MemoryCurve::PrintSummary() const {
    std::printf("soak: memory curve (s:MB):");
    for (const Point& point : m_points)
        std::printf(" %.0f:%.1f", point.seconds, double(point.bytes) / (1 << 20));
    std::printf("\n");
    if (m_baseline >= 0) {
        const Point& last = m_points.back();
        std::printf("soak: rss after warm-up %.1f MB, at end %.1f MB (%+.1f MB), peak %.1f MB\n",
                    double(m_baseline) / (1 << 20), double(last.bytes) / (1 << 20),
                    double(last.bytes - m_baseline) / (1 << 20), double(m_peak) / (1 << 20));
#ifdef STEPWRIGHT_SANITIZED
        std::printf("soak: heap in use after warm-up %.1f MB, at end %.1f MB (%+.1f MB)\n",
                    double(m_heapBaseline) / (1 << 20), double(last.heap) / (1 << 20),
                    double(last.heap - m_heapBaseline) / (1 << 20));
#endif
    } else
        std::printf("soak: run shorter than the warm-up: no growth measured (peak %.1f MB)\n",
                    double(m_peak) / (1 << 20));
}

void PrintHeapProfile() {
#ifdef STEPWRIGHT_SANITIZED
    // Asks for the sites that make up 90 percent of the live heap, 30 at most.
    __sanitizer_print_memory_profile(90, 30);
#endif
}

}  // namespace stepwright
