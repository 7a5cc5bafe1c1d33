/*
 * Checks the running floor and ceiling of ExactSum against Boost's unbounded rational arithmetic.
 * A shared helper feeds the same fractions to both and compares after each addition, so a sum that
 * goes wrong midway is caught even if its final total is right. The cases cover small sums, long
 * sums over many denominators, and random ones. The last test builds two fractions whose total
 * misses 1 by the least amount their denominators allow, and also checks the expected results
 * directly.
 */
#include "core/exact_sum.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <random>
#include <vector>

namespace stepwright {
namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;

cpp_int ToBig(Int128 value) {
    const bool negative = value < 0;
    // Negating in the unsigned type keeps the most negative Int128 defined: its magnitude, 2^127,
    // has no signed counterpart.
    __extension__ unsigned __int128 magnitude =
        negative ? -static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
    cpp_int result = static_cast<uint64_t>(magnitude >> 64);
    result <<= 64;
    result += static_cast<uint64_t>(magnitude);
    return negative ? cpp_int(-result) : result;
}

cpp_int FloorOf(const cpp_rational& value) {
    cpp_int quotient = numerator(value) / denominator(value);  // truncates
    // Truncation rounds negatives up: -7/2 gives -3, and -3 * 2 = -6 is above -7, so the quotient
    // drops to -4. This relies on the denominator being positive, as Boost keeps it.
    if (quotient * denominator(value) > numerator(value)) quotient -= 1;
    return quotient;
}

cpp_int CeilOf(const cpp_rational& value) { return -FloorOf(-value); }

struct Fraction {
    int64_t numerator;
    int64_t denominator;
};

void ExpectMatchesReference(const std::vector<Fraction>& fractions) {
    ExactSum sum;
    cpp_rational reference = 0;
    for (size_t i = 0; i < fractions.size(); ++i) {
        sum.Add(fractions[i].numerator, fractions[i].denominator);
        reference += cpp_rational(fractions[i].numerator, fractions[i].denominator);
        ASSERT_EQ(ToBig(sum.Floor()), FloorOf(reference)) << "after " << i + 1 << " fractions";
        ASSERT_EQ(ToBig(sum.Ceil()), CeilOf(reference)) << "after " << i + 1 << " fractions";
    }
}

TEST(ExactSum, SmallCases) {
    ExpectMatchesReference({{1, 2}, {1, 3}, {1, 6}});             // exactly 1
    ExpectMatchesReference({{1, 2}, {1, 3}, {1, 7}});             // just below 1
    ExpectMatchesReference({{-1000, 1}, {60000, 533}, {7, 3}});   // negative start
    // Each term reduces to a half, so the running totals are 1/2, 1, 1/2 and 1.
    ExpectMatchesReference({{5, 10}, {3, 6}, {-7, 14}, {2, 4}});  // shared reduced denominators
    // The last total is 2^64 - 2, past int64_t, so the result needs the wider type.
    ExpectMatchesReference({{0, 1}, {0, 5}, {INT64_MAX, 1}, {INT64_MAX, 1}});
}

TEST(ExactSum, ManyDistinctPrimeDenominators) {
    // Their common multiple far exceeds 128 bits.
    const int64_t primes[] = {533, 547, 557, 563, 569, 571, 577, 587, 593, 599, 601, 607,
                              613, 617, 619, 631, 641, 643, 647, 653, 659, 661, 673, 677};
    std::vector<Fraction> fractions;
    for (int round = 0; round < 5; ++round)
        for (int64_t p : primes) fractions.push_back({60000, p});
    // Complete every residue to a whole number: the exact total is an integer.
    for (int64_t p : primes) fractions.push_back({p - (5 * 60000) % p, p});
    // For 533, the five rounds leave 300000 % 533 = 454, so 79/533 is added and that share becomes
    // exactly 563.
    ExpectMatchesReference(fractions);
}

TEST(ExactSum, RandomAgainstRationalArithmetic) {
    // The fixed seed repeats the same cases on every run, so a failure can be reproduced.
    std::mt19937_64 random(77);
    const int64_t denominators[] = {
        1,       2,      3,    6, 533, 600, 1200, 4611686018427387847LL, 9223372036854775783LL,
        1000003, 999983, 65537};
    for (int run = 0; run < 40; ++run) {
        std::vector<Fraction> fractions;
        for (int i = 0; i < 60; ++i) {
            const int64_t den = denominators[random() % std::size(denominators)];
            // Numerators run from -1000 to 1998999, so a few terms are negative.
            const int64_t num = static_cast<int64_t>(random() % 2000000) - 1000;
            fractions.push_back({num, den});
        }
        ExpectMatchesReference(fractions);
    }
}

// a/p + b/q = 1 + side/(p q), closer to 1 than any long double can resolve.
std::vector<Fraction> NearlyOne(int64_t p, int64_t q, int side) {
    // p^-1 mod q by the extended Euclidean algorithm.
    cpp_int oldR = p, r = q, oldS = 1, s = 0;
    // Each pass keeps oldS * p = oldR (mod q). With p and q coprime, oldR ends at 1 and oldS is
    // the inverse.
    while (r != 0) {
        const cpp_int quotient = oldR / r;
        const cpp_int nextR = oldR - quotient * r;
        const cpp_int nextS = oldS - quotient * s;
        oldR = r;
        r = nextR;
        oldS = s;
        s = nextS;
    }
    // The remainder keeps the sign of oldS, so q is added to bring it into 0 to q - 1.
    const cpp_int inverse = ((oldS % q) + q) % q;
    // b p = side (mod q), a = (p q + side - b p) / q.
    const cpp_int b = ((inverse * side) % q + q) % q;
    // The division is exact by the choice of b. With p = 5, q = 3, side = 1: the inverse is 2, b =
    // 2, a = (15 + 1 - 10) / 3 = 2, and 2/5 + 2/3 = 16/15.
    const cpp_int a = (cpp_int(p) * q + side - b * p) / q;
    return {{static_cast<int64_t>(b), q}, {static_cast<int64_t>(a), p}};
}

TEST(ExactSum, DecidesSumsTooCloseToAWholeNumberForFloatingPoint) {
    const int64_t p = 4611686018427387847LL;  // primes near 2^62
    const int64_t q = 4611686018427387817LL;
    for (int side : {-1, 1}) {
        const std::vector<Fraction> fractions = NearlyOne(p, q, side);
        ExactSum sum;
        for (const Fraction& f : fractions) sum.Add(f.numerator, f.denominator);
        // The distance from 1 is about 2^-124, yet it alone decides between the two neighbouring
        // whole numbers.
        EXPECT_EQ(static_cast<int64_t>(sum.Floor()), side > 0 ? 1 : 0);
        EXPECT_EQ(static_cast<int64_t>(sum.Ceil()), side > 0 ? 2 : 1);
        ExpectMatchesReference(fractions);
    }
}

}  // namespace
}  // namespace stepwright
