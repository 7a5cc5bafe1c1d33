#pragma once
// The resident memory curve of the soak: a sample every interval, the
// baseline after the warm-up, and the growth since.

#include <cstdint>
#include <vector>

namespace stepwright {

// Resident set size of this process in bytes, from /proc/self/statm.
int64_t ResidentBytes();
// Bytes the program holds allocated, by the allocator's own count (the
// sanitizer's, else glibc's): tells growth of the program's heap from memory
// the allocator keeps or the sanitizer's own tables.
int64_t HeapBytes();
// The allocation sites of most of the heap in use, on stderr (sanitizer builds).
void PrintHeapProfile();

class MemoryCurve {
public:
    MemoryCurve(int sampleEverySeconds, int warmUpSeconds)
        : m_every(sampleEverySeconds), m_warmUp(warmUpSeconds) {}

    // Takes a sample when the next one is due at `elapsedSeconds`; prints it.
    void Sample(double elapsedSeconds);
    // A final sample, whenever the run ends.
    void SampleNow(double elapsedSeconds);
    // Growth since the baseline (the first sample at or after the warm-up);
    // 0 until there is one. Of the resident set; with a sanitizer, of the
    // heap in use, since the sanitizer's allocator keeps freed memory
    // resident and the resident set grows with its tables.
    int64_t GrowthBytes() const;
    const char* GrowthMeasure() const;
    bool HasBaseline() const { return m_baseline >= 0; }
    int64_t Baseline() const { return m_baseline; }
    int64_t Last() const { return m_points.empty() ? 0 : m_points.back().bytes; }
    void PrintSummary() const;

private:
    struct Point {
        double seconds;
        int64_t bytes;
        int64_t heap;
    };
    int m_every;
    int m_warmUp;
    double m_nextDue = 0;
    int64_t m_baseline = -1;
    int64_t m_heapBaseline = -1;
    int64_t m_peak = 0;
    std::vector<Point> m_points;
};

}  // namespace stepwright
