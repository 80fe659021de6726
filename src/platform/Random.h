#pragma once
// The game's one pseudo-random generator. Every draw and every reseed of the game goes
// through here, so a test can fix the seed or script the exact draws a rule needs.
#include <cstdint>
#include <memory>
#include <vector>

namespace sw {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1).
    virtual double next() = 0;
    // Mixes an outside value (the clock) into the state.
    virtual void mix(std::uint64_t value) = 0;
};

// xoshiro256** seeded through splitmix64. A reseed mixes the clock into the running state
// instead of replacing it: two reseeds in the same second never replay the same draws,
// so serial numbers drawn back to back stay distinct.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 0x5eed5eedULL);
    double next() override;
    void mix(std::uint64_t value) override;

private:
    std::uint64_t nextBits();
    std::uint64_t s_[4];
};

// Replays a fixed list of draws; reseeds are ignored. When the list is exhausted it
// continues from a fixed-seed generator so a test that under-scripts still terminates.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> draws);
    double next() override;
    void mix(std::uint64_t) override {}
    std::size_t used() const { return pos_; }
    std::size_t remaining() const { return draws_.size() - std::min(pos_, draws_.size()); }

private:
    std::vector<double> draws_;
    std::size_t pos_ = 0;
    SeededRandom fallback_{1};
};

// Replace the game's generator (tests); returns the previous one.
std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source);
RandomSource& randomSource();

// Uniform in [0, 1).
double Rnd();
// One of 1..n, each as likely: Int(Rnd() x n) + 1, one draw (1 for an n of 0).
std::int32_t OneOf(std::int32_t n);
// Reseeds from the clock (seconds since midnight), as the game does before many draws.
void Randomize();

}  // namespace sw
