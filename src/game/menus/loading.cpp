/*
 * Fills a slider by a fixed step per update and, once it is full, asks for an interstitial and
 * loads the level stored in GameManager's SelectionJ. The pace follows the frame rate, not loading
 * work or elapsed time. isOK guards the final step so that it runs once.
 */
#include "game/menus/loading.hpp"

#include <string_view>

#include "game/ads/mob_ads_network.hpp"
#include "game/state/game_manager.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/render/camera.hpp"
#include "platform/services/display.hpp"
#include "platform/ui/buttons.hpp"

namespace game {

namespace {
constexpr float kLoadingAspect = 1.5f;
// Fill added each frame: the bar fills in about 167 frames.
constexpr float kFillPerFrame = 0.006f;
constexpr std::string_view kSliderField = "slider";
}  // namespace

void Loading::read_fields(platform::FieldReader& fields) {
  slider = fields.slider(kSliderField);
}

void Loading::start() {
  engine().camera().set_aspect(kLoadingAspect);
}

void Loading::update() {
  platform::Engine& e = engine();
  e.display().set_orientation(platform::Display::Orientation::LandscapeLeft);
  if (!isOK) return;
  platform::Slider* bar = slider.get_or_report(*this, kSliderField);
  // Without a slider the screen waits here with isOK still true, so no level is loaded.
  if (bar == nullptr) return;
  if (bar->value() < 1.0f) {
    bar->set_value(bar->value() + kFillPerFrame);
    return;
  }
  e.log().info("else");
  // Cleared before the load so that further updates return early.
  isOK = false;
  // The call returns at once; the level loads without waiting for the ad.
  if (MobAdsNetwork* ads = MobAdsNetwork::instance(e)) ads->ShowInterstitial();
  const int level = GameManager::Instance(e).SelectionJ;
  // A number outside 1 to kLevelCount loads nothing, and the screen stays.
  if (level >= 1 && level <= kLevelCount) e.load_scene(scene_of_level(level));
}

}  // namespace game
