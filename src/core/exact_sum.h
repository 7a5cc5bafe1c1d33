#pragma once
// A running sum of fractions whose floor and ceiling are exact however many
// distinct denominators take part. A single common denominator would overflow
// any fixed width after a dozen distinct primes, so the sum is kept as a whole
// part plus one residue per distinct denominator, each below its denominator.
// A long double estimate of the residues decides the rounding; only when it
// lies too close to a whole number does a big-integer comparison settle it.

#include <cstdint>
#include <unordered_map>

namespace stepwright {

__extension__ typedef __int128 Int128;

class ExactSum {
public:
    // Adds numerator / denominator; the denominator must be at least 1.
    void Add(int64_t numerator, int64_t denominator);

    // The greatest whole number not above the sum (mathematical floor, also
    // for negative sums).
    Int128 Floor() const;
    // The smallest whole number not below the sum.
    Int128 Ceil() const;

private:
    struct Rounding {
        Int128 floor;
        bool whole;  // the residues add up to a whole number
    };
    Rounding RoundResidues() const;
    // Sign of (sum of the residues over their denominators) - k.
    int CompareResidues(uint64_t k) const;
    void Refresh();

    // The split of the last fraction added: a walk over rows adds the same
    // one (a row at the tempo in force) again and again.
    struct Split {
        int64_t numerator = 0;
        int64_t denominator = 0;  // 0: nothing remembered
        int64_t whole = 0;
        uint64_t key = 0;
        uint64_t part = 0;
    };
    Split last_;

    Int128 whole_ = 0;
    // Reduced denominator -> residue, 0 < residue < denominator.
    std::unordered_map<uint64_t, uint64_t> residues_;
    // Estimate of the sum of residue / denominator, with a bound on its error.
    long double estimate_ = 0;
    long double error_ = 0;
    long double errorAfterRefresh_ = 0;
};

}  // namespace stepwright
