// The one list of the game's behaviour classes, by the names that scene
// files and run-time attach, find and remove use.
#include "game/registry.hpp"

#include "game/ads/ads_calling_demo.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/ads/rewarded_video.hpp"
#include "game/effects/attention_effects.hpp"
#include "game/effects/blink_effects.hpp"
#include "game/effects/celebration.hpp"
#include "game/effects/clock_face.hpp"
#include "game/effects/collision_script.hpp"
#include "game/effects/leave_view.hpp"
#include "game/effects/parent_tint.hpp"
#include "game/effects/reverse_normals.hpp"
#include "game/effects/rotate_axix.hpp"
#include "game/effects/score_popups.hpp"
#include "game/effects/scroll_effects.hpp"
#include "game/effects/slide_effect.hpp"
#include "game/effects/stink_lines.hpp"
#include "game/effects/tap_again_cue.hpp"
#include "game/effects/tap_button_look.hpp"
#include "game/effects/time_handler.hpp"
#include "game/effects/trash_hint.hpp"
#include "game/effects/tween_effects.hpp"
#include "game/effects/water_level.hpp"
#include "game/effects/wrap_around.hpp"
#include "game/grown_ups/grown_up_gate.hpp"
#include "game/grown_ups/grown_ups_corner.hpp"
#include "game/grown_ups/grown_ups_only.hpp"
#include "game/menus/level_progress.hpp"
#include "game/menus/loading.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/scene_fault.hpp"
#include "game/menus/selection_s.hpp"
#include "game/menus/way_home.hpp"
#include "game/state/sound_controller.hpp"
// The level controllers' list.
#include "game/levels/level_classes.hpp"
// Tool headers.
#include "game/state/sound_toggle.hpp"
#include "game/tools/cleaning_tool_drag.hpp"
#include "game/tools/drag.hpp"
#include "game/tools/level1_drag.hpp"
#include "game/tools/mop_collider.hpp"
#include "game/tools/mop_drag.hpp"
#include "game/tools/net_collider_s.hpp"
#include "game/tools/net_drag.hpp"
#include "game/tools/place_outline.hpp"
#include "game/tools/vacuum_collider.hpp"
#include "game/tools/vacuum_drag.hpp"
#include "platform/core/behaviour_registry.hpp"
#include "platform/layout/keep_off_screen.hpp"
#include "platform/layout/screen_anchor.hpp"

namespace game {

// Each call ties a C++ type to the text by which scene data and run-time lookups name it. The type
// follows the code, but the string is a contract with the data, so renaming a class is harmless
// only while its string stays as it is. The two helper calls further down, add_level_classes and
// register_cleaning_tools, are handed the same registry, so a name that is not spelled out here
// may come from one of them.
void register_behaviours(platform::BehaviourRegistry& registry) {
  // Attention effects.
  registry.add<ScaleBtnEffect>("ScaleBtnEffect");
  registry.add<ButtonEffect>("ButtonEffect");
  // This name is also needed at run time: point_arrow gives the guidance arrow a fresh
  // DownArrowEffect each time it moves, whatever effects the scene put on it.
  registry.add<DownArrowEffect>("DownArrowEffect");
  registry.add<LeftArrowEffect>("LeftArrowEffect");
  // Scene polish.
  registry.add<LeaveView>("LeaveView");
  registry.add<TapButtonLook>("TapButtonLook");
  registry.add<PlaceOutline>("PlaceOutline");
  registry.add<Celebration>("Celebration");
  // award_points looks for this component on the object named by ScorePopups::kObject. A scene
  // without it still counts the points but shows no badge.
  registry.add<ScorePopups>("ScorePopups");
  registry.add<WaterLevel>("WaterLevel");
  registry.add<ClockFace>("ClockFace");
  registry.add<TapAgainCue>("TapAgainCue");
  registry.add<WrapAround>("WrapAround");
  registry.add<ParentTint>("ParentTint");
  // This class and the next live in the platform namespace, yet their registered names carry no
  // namespace, so they share one flat set of names with the game's own classes. A game class
  // called ScreenAnchor would compete for the same name.
  registry.add<platform::ScreenAnchor>("ScreenAnchor");
  registry.add<platform::KeepOffScreen>("KeepOffScreen");
  registry.add<StinkLines>("StinkLines");
  registry.add<TrashHint>("TrashHint");
  // Decorative effects.
  registry.add<ArrowEffect>("ArrowEffect");
  registry.add<Rotation>("Rotation");
  registry.add<LoopRotate>("LoopRotate");
  registry.add<BlinkEffect>("BlinkEffect");
  registry.add<ReadyEffect>("ReadyEffect");
  registry.add<ScrollScript>("ScrollScript");
  registry.add<Done_BGScroller>("Done_BGScroller");
  // The unusual spelling, with three l's, is the name itself. Correcting only the string would cut
  // off scene data that uses it, so data and code have to change together.
  registry.add<bgScrollling>("bgScrollling");
  // Spelled Axix in the class, the string and the header's file name alike; a search for "Axis"
  // will not find it.
  registry.add<RotateAxix>("RotateAxix");
  registry.add<SlideEffect>("SlideEffect");
  registry.add<CollisionScript>("CollisionScript");
  registry.add<ReverseNormals>("ReverseNormals");
  registry.add<TimeHandler>("TimeHandler");
  // Menus and music.
  registry.add<MainMenu>("MainMenu");
  registry.add<SelectionS>("SelectionS");
  registry.add<LevelProgress>("LevelProgress");
  registry.add<Loading>("Loading");
  registry.add<SceneFault>("SceneFault");
  registry.add<WayHome>("WayHome");
  // Scenes may each carry a copy of this one. Its awake keeps the first copy for the run and
  // destroys the object of any later copy, so naming it in several scenes does not stack the
  // music.
  registry.add<BgSoundController>("BgSoundController");
  registry.add<SoundToggle>("SoundToggle");
  // The grown-ups' gate and corner.
  registry.add<GrownUpGate>("GrownUpGate");
  registry.add<GrownUpsOnly>("GrownUpsOnly");
  registry.add<GrownUpsCorner>("GrownUpsCorner");
  // Advertising.
  registry.add<MobAdsNetwork>("MobAdsNetwork");
  registry.add<RewardedVideo>("RewardedVideo");
  registry.add<AdsCallingDemo>("AdsCallingDemo");
  // Level controllers and the replacement drags, named by the level files.
  add_level_classes(registry);
  // Tools.
  registry.add<Drag>("Drag");
  registry.add<Level1Drag>("Level1Drag");
  // The numbered variants are separate types with separate names, not one type with a parameter.
  // The series starts with the unnumbered name and goes on at 2, so there is no MopDrag1; the net
  // and vacuum drags below count the same way.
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
  // The class and its registered name say Vaccume while the header files say vacuum. Search for
  // both spellings when tracing one of these tools from a scene to its code.
  registry.add<VaccumeDrag>("VaccumeDrag");
  registry.add<VaccumeDrag2>("VaccumeDrag2");
  registry.add<VaccumeDrag3>("VaccumeDrag3");
  registry.add<VaccumeDrag4>("VaccumeDrag4");
  registry.add<VaccumeDrag5>("VaccumeDrag5");
  registry.add<VaccumeCollider>("VaccumeCollider");
  // The cleaning tools that bring a stage of their own, from their rows.
  register_cleaning_tools(registry);
}

}  // namespace game
