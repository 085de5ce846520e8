#include "platform/audio/sound_role.hpp"

#include <array>

namespace platform {
namespace {

struct RoleRow {
  std::string_view name;
  SoundRole role;
  double level;  ///< linear
};

// Measured as the loudest 50 ms of each shipped clip, before the mix's
// headroom: the music near -29 dB, the tools' hum -20 to -23 dB, the short
// effects -15 to -21 dB, the awards -13 to -16 dB.

constexpr std::array<RoleRow, 4> kRoles{{
    {"music", SoundRole::kMusic, 0.26},
    {"loop", SoundRole::kLoop, 0.45},
    {"effect", SoundRole::kEffect, 0.5},
    {"award", SoundRole::kAward, 0.6},
}};

}  // namespace

std::optional<SoundRole> sound_role_named(std::string_view name) {
  for (const RoleRow& row : kRoles) {
    if (row.name == name) return row.role;
  }
  return std::nullopt;
}

std::string_view sound_role_names() {
  return "music, loop, effect or award";
}

double sound_role_level(SoundRole role) {
  for (const RoleRow& row : kRoles) {
    if (row.role == role) return row.level;
  }
  return 1.0;
}

}  // namespace platform
