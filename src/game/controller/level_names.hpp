#pragma once

#include <string>
#include <string_view>

namespace game::names {

// Scene objects that every level scene holds under the same name.

inline constexpr std::string_view kBasket = "Basket";
inline constexpr std::string_view kMopButton = "Btn1";
inline constexpr std::string_view kNetButton = "Btn2";
inline constexpr std::string_view kVacuumButton = "Btn3";
inline constexpr std::string_view kMop = "Mop";
inline constexpr std::string_view kNet = "Net";
inline constexpr std::string_view kPump = "Pump";
inline constexpr std::string_view kVacuum = "Vaccume";
inline constexpr std::string_view kPipe = "Pipe";
inline constexpr std::string_view kMud = "MudL";
inline constexpr std::string_view kArrow = "Arrow";
inline constexpr std::string_view kMopHead = "MopCollider";
inline constexpr std::string_view kNetHead = "NetCollider";
inline constexpr std::string_view kVacuumHead = "VaccumeCollider";

inline constexpr std::string_view kHint = "Hint";
inline constexpr std::string_view kHintPanel = "HintBG";
inline constexpr std::string_view kInputShield = "ForHint";
inline constexpr std::string_view kSeconds = "Sec";
/// The picture on the clock face that says the clock runs slower or not at all.
inline constexpr std::string_view kClockPace = "ClockPace";
inline constexpr std::string_view kPopup = "Pop";
inline constexpr std::string_view kReplayButton = "okbtn";
/// The way back to the menu by keys or one switch: its behaviour's object,
/// its home button and its question's two answers.
inline constexpr std::string_view kWayHome = "WayHome";
inline constexpr std::string_view kHomeButton = "HomeButton";
inline constexpr std::string_view kHomeDialog = "HomeDialog";
inline constexpr std::string_view kHomeYes = "HomeYes";
inline constexpr std::string_view kHomeNo = "HomeNo";
/// The cheer that comes with the end buttons (the end screen of the last level).
inline constexpr std::string_view kCelebration = "Celebration";

inline constexpr std::string_view kPumpSound = "PumpSound";
inline constexpr std::string_view kWaterSound = "WaterSound";
inline constexpr std::string_view kMopSound = "MopSound";
inline constexpr std::string_view kVacuumSound = "VaccumeSound";
inline constexpr std::string_view kTaskSound = "task";
inline constexpr std::string_view kWaterParticles = "watr2";
/// Sparkles at the bin's mouth when a piece of trash lands.
inline constexpr std::string_view kBinBurst = "BinBurst";

inline constexpr std::string_view kWaterSpotPrefix = "WaterSpot";

/// The trash behaviour that serves every level.
inline constexpr std::string_view kTrashDrag = "Level1Drag";
inline constexpr std::string_view kPulseEffect = "ScaleBtnEffect";
inline constexpr std::string_view kRockEffect = "ButtonEffect";

/// A prefix followed by a number: "t3", "WaterSpot2", "Ar17".
[[nodiscard]] inline std::string numbered(std::string_view prefix, int k) {
  return std::string(prefix) + std::to_string(k);
}

}  // namespace game::names
