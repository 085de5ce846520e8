// The one list of the game's behaviour classes, by the names that scene
// files and run-time attach, find and remove use.
#include "game/registry.hpp"

#include "game/ads/ads_calling_demo.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/ads/rewarded_video.hpp"
#include "game/effects/attention_effects.hpp"
#include "game/effects/blink_effects.hpp"
#include "game/effects/celebration.hpp"
#include "game/effects/collision_script.hpp"
#include "game/effects/leave_view.hpp"
#include "game/effects/parent_tint.hpp"
#include "game/effects/reverse_normals.hpp"
#include "game/effects/rotate_axix.hpp"
#include "game/effects/score_popups.hpp"
#include "game/effects/scroll_effects.hpp"
#include "game/effects/slide_effect.hpp"
#include "game/effects/stink_lines.hpp"
#include "game/effects/tap_button_look.hpp"
#include "game/effects/time_handler.hpp"
#include "game/effects/tween_effects.hpp"
#include "game/effects/water_level.hpp"
#include "game/effects/wrap_around.hpp"
#include "game/menus/loading.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/selection_s.hpp"
#include "game/state/sound_controller.hpp"
// The level controllers' list.
#include "game/levels/level_classes.hpp"
// Tool headers.
#include "game/state/sound_toggle.hpp"
#include "game/tools/drag.hpp"
#include "game/tools/level1_drag.hpp"
#include "game/tools/mop_collider.hpp"
#include "game/tools/mop_drag.hpp"
#include "game/tools/net_collider_s.hpp"
#include "game/tools/net_drag.hpp"
#include "game/tools/object_replacement.hpp"
#include "game/tools/place_outline.hpp"
#include "game/tools/vaccume_collider.hpp"
#include "game/tools/vaccume_drag.hpp"
#include "platform/core/behaviour_registry.hpp"
#include "platform/ui/keep_off_screen.hpp"
#include "platform/ui/screen_anchor.hpp"

namespace game {

void register_behaviours(platform::BehaviourRegistry& registry) {
  // Attention effects.
  registry.add<ScaleBtnEffect>("ScaleBtnEffect");
  registry.add<ButtonEffect>("ButtonEffect");
  registry.add<DownArrowEffect>("DownArrowEffect");
  registry.add<LeftArrowEffect>("LeftArrowEffect");
  // Scene polish.
  registry.add<LeaveView>("LeaveView");
  registry.add<TapButtonLook>("TapButtonLook");
  registry.add<PlaceOutline>("PlaceOutline");
  registry.add<Celebration>("Celebration");
  registry.add<ScorePopups>("ScorePopups");
  registry.add<WaterLevel>("WaterLevel");
  registry.add<WrapAround>("WrapAround");
  registry.add<ParentTint>("ParentTint");
  registry.add<platform::ScreenAnchor>("ScreenAnchor");
  registry.add<platform::KeepOffScreen>("KeepOffScreen");
  registry.add<StinkLines>("StinkLines");
  // Decorative effects.
  registry.add<ArrowEffect>("ArrowEffect");
  registry.add<Rotation>("Rotation");
  registry.add<LoopRotate>("LoopRotate");
  registry.add<BlinkEffect>("BlinkEffect");
  registry.add<ReadyEffect>("ReadyEffect");
  registry.add<ScrollScript>("ScrollScript");
  registry.add<Done_BGScroller>("Done_BGScroller");
  registry.add<bgScrollling>("bgScrollling");
  registry.add<RotateAxix>("RotateAxix");
  registry.add<SlideEffect>("SlideEffect");
  registry.add<CollisionScript>("CollisionScript");
  registry.add<ReverseNormals>("ReverseNormals");
  registry.add<TimeHandler>("TimeHandler");
  // Menus and music.
  registry.add<MainMenu>("MainMenu");
  registry.add<SelectionS>("SelectionS");
  registry.add<Loading>("Loading");
  registry.add<BgSoundController>("BgSoundController");
  registry.add<SoundToggle>("SoundToggle");
  // Advertising.
  registry.add<MobAdsNetwork>("MobAdsNetwork");
  registry.add<RewardedVideo>("RewardedVideo");
  registry.add<AdsCallingDemo>("AdsCallingDemo");
  // Level controllers.
  for (const LevelClass& level : level_classes()) level.add(registry, std::string(level.name));
  // Tools.
  registry.add<Drag>("Drag");
  registry.add<Level1Drag>("Level1Drag");
  registry.add<MopDrag>("MopDrag");
  registry.add<MopDrag2>("MopDrag2");
  registry.add<MopDrag3>("MopDrag3");
  registry.add<MopDrag4>("MopDrag4");
  registry.add<MopDrag5>("MopDrag5");
  registry.add<MopCollider>("MopCollider");
  registry.add<NetDrag>("NetDrag");
  registry.add<NetDrag2>("NetDrag2");
  registry.add<NetDrag3>("NetDrag3");
  registry.add<NetDrag4>("NetDrag4");
  registry.add<NetDrag5>("NetDrag5");
  registry.add<NetColliderS>("NetColliderS");
  registry.add<VaccumeDrag>("VaccumeDrag");
  registry.add<VaccumeDrag2>("VaccumeDrag2");
  registry.add<VaccumeDrag3>("VaccumeDrag3");
  registry.add<VaccumeDrag4>("VaccumeDrag4");
  registry.add<VaccumeDrag5>("VaccumeDrag5");
  registry.add<VaccumeCollider>("VaccumeCollider");
  registry.add<ReplaceDrag>("ReplaceDrag");
  registry.add<ReplaceObjects2Drag>("ReplaceObjects2Drag");
  registry.add<ReplaceObjectDrag3>("ReplaceObjectDrag3");
  registry.add<ReplaceObject4>("ReplaceObject4");
  registry.add<ReplaceObjects5>("ReplaceObjects5");
  registry.add<ReplaceObject6>("ReplaceObject6");
  registry.add<ReplaceObject7>("ReplaceObject7");
  registry.add<ReplaceObject8>("ReplaceObject8");
  registry.add<ReplaceObject9>("ReplaceObject9");
  registry.add<ReplaceObject10>("ReplaceObject10");
}

}  // namespace game
