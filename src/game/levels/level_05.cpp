// Level 5: every value the level is played and its scene is made by.
#include "game/levels/level_file.hpp"

namespace game {

// The 5 has to agree with `.level` in the row below, so that the shared controller and this
// level's values belong together.
Level5::Level5() : LevelController(5) {}
void Level5::T5Move(platform::GameObject& trash) {
  // The shared landing does the work; the method is here because `controller_class` needs a
  // landing operation of the level's own class to bind for `ControllerClass::land`.
  land_trash(trash);
}

// `read_level_files` copies this row into the level table and then sets `scene.replace_count`,
// left at 0 here, from the schedule's 12 entries, so adding a cue also means one more object to
// put back. The bin test waits for 1 + 7 = 8 children and the net test for 4 + 6 = 10. A change to
// `trash_count`, `leaf_count` or `bin_own_children` therefore moves the moment a stage ends and
// has to match what the scene holds.
LevelData level_05() {
  // Designated fields must stay in declaration order, and those left out keep their defaults: the
  // mop awards 0 here. The stages are chained by names the compiler can't check: the mop leads to
  // `NetTrue`, the net to `PumpCome`, the vacuum to `PipeCome` and the departed pipe to
  // `ReplacObject`. The drop rectangle excludes its edges: a piece released at (0, -1) goes in,
  // one at x = 0.33 does not. `tap_locks_pump` is false, so the pump still takes taps during its 3
  // seconds of draining.
  return {
      .level = 5,
      .controller = controller_class<Level5, &Level5::T5Move>(),
      .replacement = behaviour_class<ReplaceObjects5>(),
      .scene = {.controller = "Level5",
                .trash_prefix = "tsh",
                .trash_count = 7,
                .leaf_prefix = "P",
                .leaf_count = 6,
                .water_spots = 3,
                .replace_prefix = "Ad",
                .pool_water = "WaterL",
                .bin_own_children = 1,
                .mop_drag = "MopDrag5",
                .net_drag = "NetDrag5",
                .vacuum_drag = "VaccumeDrag5",
                .replace_drag = "ReplaceObjects5",
                .leaf_effect = "ButtonEffect",
                .net_arrow = "Arrow4",
                .vacuum_arrow = "Arrow5",
                .released = &GameManager::Objects5Counter,
                .returned = &GameManager::ObjectsCounter66},
      .start_up = {.locked_buttons = {"Btn1", "Btn2", "Btn3", "Pump", "okbtn"},
                   .locks_mud = false,
                   .bin_target = {-0.23f, -2.16f}},
      .trash = {.tag = "trash5",
                .arrow = {-0.26f, -0.89f},
                .drop = {.x_min = -0.85f, .x_max = 0.33f, .y_min = -2.12f, .y_max = -0.75f},
                .enters_at = {0.03f, 1.108f},
                .settles_at = {0.03f, -0.05f},
                .landed_order = 13},
      .entries = {.mop = {-4.02f, 0.68f}, .net = {-3.11f, 0.52f}, .vacuum = {-3.21f, 0.12f}},
      .pump = {.entry = {-1.26f, -1.5f},
               .entry_delay = 1,
               .arrow = {-1.49f, 0.059f},
               .drain_time = 3,
               .exit = {-6.2f, -1.53f},
               .cheer = {.sounds = {"task", "task1"}, .particles = {"Particle1"}},
               .tap_locks_pump = false},
      .refill = {.entry = {-3.7f, -1.95f},
                 .entry_delay = 1,
                 .arrow = {-1.84f, -0.69f},
                 .refill_delay = 1,
                 .exit = {7.9f, -1.85f},
                 .exit_then = "ReplacObject",
                 .cheer = {.sounds = {"task", "task1"}, .particles = {"Particle1"}},
                 .sway_after = Sway{.object = "WaterL", .z = 0.57f}},
      .monitor =
          {.trash = {.bin_exit = {.to = {6.4f, -2.14f}, .time = 2, .delay = 1},
                     .cheer = {.sounds = {"task", "task1"}, .particles = {"Particle1"}}},
           .mop = {.exit = {.to = {6.4f, -2.14f}, .time = 1, .delay = 1},
                   .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}},
                   .next = {.operation = "NetTrue", .how = Handover::InvokeLater, .delay = 1}},
           .net = {.exit = {.to = {6.4f, -2.14f}, .time = 1, .delay = 1},
                   .cheer = {.sounds = {"task", "task3"}, .particles = {"Particle3", "Particle33"}},
                   .next = {.operation = "PumpCome", .how = Handover::InvokeLater, .delay = 1}},
           .vacuum = {.exit = {.to = {6.4f, -2.14f}, .time = 1},
                      .cheer = {.sounds = {"task", "task4"}, .particles = {"Particle4"}},
                      .next = {.operation = "PipeCome", .how = Handover::InvokeLater, .delay = 1},
                      .stage_buttons = {{{.to = {5.5f, 1.95f}, .time = 1.2f, .delay = 1},
                                         {.to = {5.3f, 0.94f}, .time = 1.3f, .delay = 1.5f},
                                         {.to = {5.48f, -0.07f}, .time = 1.2f, .delay = 1}}}},
           .completion_score = 310},
      .placements = {.schedule = {cue(1), cue(2), cue33(3), cue(2), cue(4), cue(5), cue(1), cue(2),
                                  cue33(3), cue(4), cue(5), cue(2)},
                     .after_last = AfterLastPlacement::NextCome},
      .end = {.buttons = {{.name = "Next", .target = {3.81f, -2.32f}, .operation = "clickNext"}},
              .unlocks = 6},
      .layout = {.mud = {1, -0.2f}, .plant = {-5.75f, 1}},
      .looks = {.setting = "garden",
                .time_of_day = "midday",
                .sky_tint = {1, 1, 0.94f},
                .tile_tint = {0.85f, 0.93f, 1},
                .sky_decorations = {"butterflies"}},
  };
}

}  // namespace game
