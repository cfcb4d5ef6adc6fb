#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <random>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    std::uint32_t next32() { return static_cast<std::uint32_t>(generator_()); }

    /// Both ends are included.
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(generator_);
    }

    /// `high` is not included.
    float real(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(generator_);
    }

    bool coinFlip() { return between(1, 2) == 1; }

    int index(std::size_t count) { return between(0, static_cast<int>(count) - 1); }

    template <class Range> auto pick(const Range& items) { return items[index(std::size(items))]; }

    template <class Range> void shuffle(Range& items) { std::ranges::shuffle(items, generator_); }

    /// `count` different numbers from `low` to `high`, in random order.
    std::vector<int> distinct(int count, int low, int high) {
        std::vector<int> numbers(high - low + 1);
        std::iota(numbers.begin(), numbers.end(), low);
        shuffle(numbers);
        numbers.resize(count);
        return numbers;
    }

    /// The numbers 0 to `count` - 1, in random order.
    std::vector<int> permutation(int count) { return distinct(count, 0, count - 1); }

private:
    std::mt19937 generator_;
};

} // namespace engine
