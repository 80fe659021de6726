/*
 * Holds the game's current generator in a function-local static, created on first use and seeded
 * from the clock's milliseconds. Rnd, OneOf and Randomize all route through it. setRandomSource
 * swaps in another source and hands back the old one.
 */
#include "platform/Random.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Numbers.h"

namespace sw {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::unique_ptr<RandomSource>& current() {
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>(
        static_cast<std::uint64_t>(clock().now().toMSecsSinceEpoch()));
    return source;
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (auto& s : s_) s = splitmix64(seed);
}

std::uint64_t SeededRandom::nextBits() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

// The top 53 bits scaled by 2^-53 give a double in [0, 1) in equal steps.
double SeededRandom::next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

void SeededRandom::mix(std::uint64_t value) {
    std::uint64_t x = value ^ nextBits();
    for (auto& s : s_) s ^= splitmix64(x);
    // An all-zero state would yield only zeros from then on, so one word is set to 1.
    if (!(s_[0] | s_[1] | s_[2] | s_[3])) s_[0] = 1;
}

ScriptedRandom::ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}

double ScriptedRandom::next() {
    if (pos_ < draws_.size()) return draws_[pos_++];
    // pos_ still counts draws past the script, so used() can exceed the number of scripted draws.
    ++pos_;
    return fallback_.next();
}

std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source) {
    std::swap(current(), source);
    return source;
}

RandomSource& randomSource() { return *current(); }

double Rnd() { return current()->next(); }

// With n of 6 and a draw of 0.999, Int(5.994) + 1 gives 6. With n of 0 the product is 0, so the
// result is 1.
std::int32_t OneOf(std::int32_t n) { return static_cast<std::int32_t>(Int(Rnd() * n)) + 1; }

void Randomize() {
    // The fraction of a second is kept as milliseconds before the value is cast for mixing.
    current()->mix(static_cast<std::uint64_t>(clock().secondsSinceMidnight() * 1000.0));
}

}  // namespace sw
