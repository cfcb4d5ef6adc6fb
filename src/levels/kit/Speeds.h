#pragma once

#include <array>

namespace plovix {

/// Seconds that each of nine movers takes for one lap, round by round, from the fastest to the
/// slowest. They grow more alike as the rounds go on.
inline constexpr std::array<std::array<float, 9>, 4> kLapSeconds{{
    {1.0F, 1.5F, 2.0F, 2.5F, 3.0F, 3.5F, 4.0F, 4.5F, 5.0F},
    {3.0F, 3.5F, 4.0F, 4.5F, 5.0F, 5.5F, 6.0F, 6.5F, 7.0F},
    {4.0F, 4.4F, 4.8F, 5.2F, 5.7F, 6.1F, 6.5F, 6.9F, 7.3F},
    {6.0F, 6.2F, 6.4F, 6.6F, 6.8F, 7.0F, 7.2F, 7.4F, 7.6F},
}};

inline constexpr int kMovers = 9;
inline constexpr int kFastest = 0;
inline constexpr int kSlowest = kMovers - 1;

} // namespace plovix
