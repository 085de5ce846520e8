#include "platform/ads/flaky_network.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

/// The network is up or down for whole spells of this length.
constexpr double kSpellSeconds = 20.0;
/// The share of spells in which it is down.
constexpr float kOfflineShare = 0.25f;
/// The spells draw from their own stream, so that a run's answers do not
/// depend on how long it ran before each request.
constexpr std::uint32_t kSpellStream = 0x9e3779b9u;
/// Every answer is equally likely.
constexpr std::array<FlakyNetwork::Answer, 4> kAnswers = {
    FlakyNetwork::Answer::Fills, FlakyNetwork::Answer::NoFill, FlakyNetwork::Answer::Slow,
    FlakyNetwork::Answer::NoAnswer};

}  // namespace

FlakyNetwork::FlakyNetwork(std::uint32_t seed) : answers_(seed), spells_(seed ^ kSpellStream) {
  advance_clock(0);
}

void FlakyNetwork::advance_clock(double clock) {
  const auto spell = static_cast<std::int64_t>(std::floor(clock / kSpellSeconds));
  while (spell_ < spell) {
    ++spell_;
    offline_ = spells_.value() < kOfflineShare;
  }
}

FlakyNetwork::Answer FlakyNetwork::next_answer() {
  const auto index = static_cast<std::size_t>(answers_.value() * kAnswers.size());
  return kAnswers.at(std::min(index, kAnswers.size() - 1));
}

}  // namespace platform
