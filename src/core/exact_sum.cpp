/*
 * Splits each added fraction into a whole part and a reduced remainder, and folds the remainder
 * into the residue kept for its reduced denominator. A long double estimate of the residues and a
 * bound on its error are carried along with every addition. Floor and Ceil combine the whole part
 * with a rounding of the residues, taken from the estimate when it is clear of a whole number and
 * otherwise from a big-integer comparison over a common denominator. The queries are const and
 * read the state as Add left it, so Add must keep total, residues, estimate and bound in step.
 */
#include "core/exact_sum.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace stepwright {
namespace {

__extension__ typedef unsigned __int128 UInt128;

// Just enough of an unsigned big integer to compare sums of fractions over
// the least common multiple of their denominators.
class BigUnsigned {
public:
    // Zero is the empty limb list, which keeps the rule of no leading zeros that Compare depends
    // on.
    explicit BigUnsigned(uint64_t value) {
        if (value != 0) limbs_.push_back(value);
    }

    void MultiplyBy(uint64_t factor) {
        uint64_t carry = 0;
        for (uint64_t& limb : limbs_) {
            // Cannot overflow: the largest limb times the largest factor plus the largest carry is
            // still below 2^128.
            const UInt128 product = UInt128{limb} * factor + carry;
            limb = static_cast<uint64_t>(product);
            carry = static_cast<uint64_t>(product >> 64);
        }
        if (carry != 0) limbs_.push_back(carry);
        // Needed for a factor of 0, which leaves nothing but zero limbs; CompareResidues
        // multiplies by k, and k can be 0.
        Trim();
    }

    // Divides in place and returns the remainder; divisor must not be 0.
    uint64_t DivideBy(uint64_t divisor) {
        UInt128 remainder = 0;
        for (size_t i = limbs_.size(); i-- > 0;) {
            // The remainder stays below the divisor, so each quotient fits in one limb.
            const UInt128 current = (remainder << 64) | limbs_[i];
            limbs_[i] = static_cast<uint64_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return static_cast<uint64_t>(remainder);
    }

    uint64_t Remainder(uint64_t divisor) const {
        BigUnsigned copy = *this;
        return copy.DivideBy(divisor);
    }

    void Add(const BigUnsigned& other) {
        if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
        uint64_t carry = 0;
        for (size_t i = 0; i < limbs_.size(); ++i) {
            const UInt128 sum =
                UInt128{limbs_[i]} + (i < other.limbs_.size() ? other.limbs_[i] : 0) + carry;
            limbs_[i] = static_cast<uint64_t>(sum);
            carry = static_cast<uint64_t>(sum >> 64);
        }
        if (carry != 0) limbs_.push_back(carry);
    }

    friend int Compare(const BigUnsigned& a, const BigUnsigned& b) {
        // With no leading zeros the number with more limbs is the larger one.
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<uint64_t> limbs_;  // least significant first, no leading zeros
};

constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();

}  // namespace

void ExactSum::Add(int64_t numerator, int64_t denominator) {
    // A denominator is at least 1, so the initial split with denominator 0 never matches.
    if (numerator != last_.numerator || denominator != last_.denominator) {
        // Floor division, so that the residue is never negative.
        int64_t whole = numerator / denominator;
        int64_t rest = numerator % denominator;
        // For -7/4 the division gives whole -1 and rest -3; this turns them into whole -2 and rest
        // 1, which is the same value.
        if (rest < 0) {
            rest += denominator;
            --whole;
        }
        const uint64_t common =
            rest == 0 ? 1
                      : std::gcd(static_cast<uint64_t>(rest), static_cast<uint64_t>(denominator));
        last_ = {numerator, denominator, whole, static_cast<uint64_t>(denominator) / common,
                 static_cast<uint64_t>(rest) / common};
    }
    whole_ += last_.whole;
    if (last_.part == 0) return;
    const uint64_t key = last_.key;
    const uint64_t part = last_.part;

    // Residues are not reduced again after adding: 1/4 twice is kept as 2 under key 4, not as 1
    // under key 2. Different keys can therefore add up to a whole number, as 2/4 and 1/2 do.
    auto found = residues_.find(key);
    const uint64_t before = found == residues_.end() ? 0 : found->second;
    uint64_t after = before + part;  // both below key <= 2^63: no wrap
    // With key 4, a residue of 3 plus a part of 3 gives 6, stored as residue 2 with one carried
    // into the whole part.
    if (after >= key) {
        after -= key;
        whole_ += 1;
    }
    // A zero residue has to leave the map, because RoundResidues takes the number of entries as
    // proof of a nonzero sum.
    if (after == 0) {
        if (found != residues_.end()) residues_.erase(found);
    } else if (found != residues_.end()) {
        found->second = after;
    } else {
        residues_.emplace(key, after);
    }

    // The sum of the residues is exactly 0 here, so the rounding errors gathered so far can be
    // dropped.
    if (residues_.empty()) {
        estimate_ = error_ = errorAfterRefresh_ = 0;
        return;
    }
    // Negative when the residue wrapped, since the carried 1 went to the whole part. Both values
    // are converted first because an unsigned subtraction would wrap.
    const long double change =
        (static_cast<long double>(after) - static_cast<long double>(before)) /
        static_cast<long double>(key);
    estimate_ += change;
    error_ += (std::fabs(estimate_) + 2) * kEpsilon;
    // Refresh walks all residues. The second condition keeps it from running on each call when
    // even a fresh bound exceeds 1e-9.
    if (error_ > 1e-9L && error_ > 4 * errorAfterRefresh_) Refresh();
}

void ExactSum::Refresh() {
    long double sum = 0;
    for (const auto& [key, residue] : residues_)
        sum += static_cast<long double>(residue) / static_cast<long double>(key);
    estimate_ = sum;
    error_ = static_cast<long double>(residues_.size() + 1) * (sum + 2) * kEpsilon;
    errorAfterRefresh_ = error_;
}

ExactSum::Rounding ExactSum::RoundResidues() const {
    // Every residue lies strictly between 0 and 1, so with fewer than two
    // the sum of the residues is either 0 or a proper fraction.
    if (residues_.empty()) return {0, true};
    // One residue is a proper fraction: its floor is 0 and it is not whole.
    if (residues_.size() == 1) return {0, false};
    // If the estimate is further from the nearest whole number than the error allows, the true sum
    // lies on the same side of it and the floor of the estimate is exact.
    const long double nearest = std::floor(estimate_ + 0.5L);
    if (std::fabs(estimate_ - nearest) > 2 * error_ + 1e-15L)
        return {static_cast<Int128>(std::floor(estimate_)), false};
    const int sign = CompareResidues(static_cast<uint64_t>(nearest));
    const Int128 k = static_cast<Int128>(nearest);
    if (sign == 0) return {k, true};
    // With k = 3, a sum just above 3 has floor 3 and one just below has floor 2; neither is whole.
    return {sign > 0 ? k : k - 1, false};
}

int ExactSum::CompareResidues(uint64_t k) const {
    BigUnsigned lcm(1);
    for (const auto& [key, residue] : residues_) {
        // Builds the least common multiple key by key: 4 and then 6 share 2, so 4 is multiplied by
        // 3 to give 12.
        const uint64_t common = std::gcd(lcm.Remainder(key), key);
        lcm.MultiplyBy(key / common);
    }
    BigUnsigned sum(0);
    for (const auto& [key, residue] : residues_) {
        BigUnsigned term = lcm;
        // Divides without remainder, as the multiple contains every key. For 1/2 + 2/4 the
        // multiple is 4, the terms are 2 and 2, and k = 1 gives a target of 4, so the result is 0.
        term.DivideBy(key);
        term.MultiplyBy(residue);
        sum.Add(term);
    }
    BigUnsigned target = lcm;
    target.MultiplyBy(k);
    return Compare(sum, target);
}

Int128 ExactSum::Floor() const { return whole_ + RoundResidues().floor; }

Int128 ExactSum::Ceil() const {
    const Rounding rounding = RoundResidues();
    return whole_ + rounding.floor + (rounding.whole ? 0 : 1);
}

}  // namespace stepwright
