// Level 6: every value the level is played and its scene is made by.
#include "game/levels/level_file.hpp"

namespace game {

// `level_data(6)` reads entry 5 of `kLevelFiles`, so this number, `.level` below and the place of
// `level_06` in that list have to change together.
Level6::Level6() : LevelController(6) {}
// The method's address is a template argument of `controller_class` below, so a new name or
// signature has to be carried over there.
void Level6::T6Move(platform::GameObject& trash) {
  land_trash(trash);
}

// The mop, net and vacuum drags carry the same names as in level 5's row, so renaming one here
// alone parts the two levels; only the replacement drag and the two `GameManager` counters are
// this level's own. The counters are member pointers: they say which field to use and hold no
// count themselves. With 8 pieces of trash the bin is full at 1 + 8 = 9 children, and the 11 cues
// make `replace_count` 11.
LevelData level_06() {
  // The mop awards 10 here, and the pump, with `tap_locks_pump` left at its default of true, is
  // locked by its tap. The bin's target (2.42, -2.4) lies on the lower edge of the drop rectangle,
  // which doesn't count as inside, while the arrow's point (2.45, -1.11) does. Once the vacuum
  // stage ends, `Btn1` and `Btn3` need 1 + 1.2 = 2.2 seconds to leave and `Btn2` 1.5 + 1.3 = 2.8,
  // but `PipeCome` is due after 1, so with delays counted from the same moment the refill stage is
  // called while the buttons are still moving.
  return {
      .level = 6,
      .controller = controller_class<Level6, &Level6::T6Move>(),
      .replacement = behaviour_class<ReplaceObject6>(),
      .scene = {.controller = "Level6",
                .trash_prefix = "trsh",
                .trash_count = 8,
                .leaf_prefix = "P",
                .leaf_count = 6,
                .water_spots = 3,
                .replace_prefix = "Ad",
                .pool_water = "WaterL",
                .bin_own_children = 1,
                .mop_drag = "MopDrag5",
                .net_drag = "NetDrag5",
                .vacuum_drag = "VaccumeDrag5",
                .replace_drag = "ReplaceObject6",
                .leaf_effect = "ButtonEffect",
                .net_arrow = "Arrow4",
                .vacuum_arrow = "Arrow5",
                .released = &GameManager::Objects6Counter,
                .returned = &GameManager::ObjectsCounter77},
      .start_up = {.locked_buttons = {"Btn1", "Btn2", "Btn3", "Pump", "okbtn"},
                   .locks_mud = false,
                   .bin_target = {2.42f, -2.4f}},
      .trash = {.tag = "trash6",
                .arrow = {2.45f, -1.11f},
                .drop = {.x_min = 1.77f, .x_max = 2.92f, .y_min = -2.4f, .y_max = -1.02f},
                .enters_at = {0.02f, 1.05f},
                .settles_at = {0.03f, -0.13f},
                .landed_order = 13},
      .entries = {.mop = {-3.76f, 0.34f}, .net = {-3.13f, 0.52f}, .vacuum = {-3, 0.12f}},
      .pump = {.entry = {-1.26f, -1.5f},
               .entry_delay = 1,
               .arrow = {-1.31f, -0.33f},
               .drain_time = 3,
               .exit = {-6.48f, -1.75f},
               .cheer = {.sounds = {"task", "task5"}, .particles = {"Particle5"}}},
      .refill = {.entry = {-3.32f, -1.603f},
                 .entry_delay = 1,
                 .arrow = {-1.44f, -0.37f},
                 .refill_delay = 1,
                 .exit = {-8.01f, -1.54f},
                 .exit_then = "ReplacObject",
                 .cheer = {.sounds = {"task", "task5"}, .particles = {"Particle5"}},
                 .sway_after = Sway{.object = "WaterL", .z = 0.57f}},
      .monitor =
          {.trash = {.bin_exit = {.to = {6.4f, -2.4f}, .time = 2, .delay = 1},
                     .cheer = {.sounds = {"task", "task1"}, .particles = {"Particle1"}}},
           .mop = {.exit = {.to = {-6.08f, 0.34f}, .time = 2, .delay = 1},
                   .award = 10,
                   .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}},
                   .next = {.operation = "NetTrue", .how = Handover::InvokeLater, .delay = 1}},
           .net = {.exit = {.to = {-7.6f, -0.78f}, .time = 2, .delay = 1},
                   .cheer = {.sounds = {"task", "task3"}, .particles = {"Particle3", "Particle33"}},
                   .next = {.operation = "PumpCome", .how = Handover::InvokeLater, .delay = 1}},
           .vacuum = {.exit = {.to = {-6.2f, 0.12f}, .time = 1},
                      .cheer = {.sounds = {"task", "task4"}, .particles = {"Particle4"}},
                      .next = {.operation = "PipeCome", .how = Handover::InvokeLater, .delay = 1},
                      .stage_buttons = {{{.to = {5.34f, 1.62f}, .time = 1.2f, .delay = 1},
                                         {.to = {5.43f, 0.58f}, .time = 1.3f, .delay = 1.5f},
                                         {.to = {5.48f, -0.4f}, .time = 1.2f, .delay = 1}}}},
           .completion_score = 320},
      .placements = {.schedule = {cue(1), cue(2), cue(3), cue(4), cue(5), cue(1), cue(2), cue(3),
                                  cue(4), cue(5), cue(1)},
                     .after_last = AfterLastPlacement::NextCome},
      .end = {.buttons = {{.name = "Next", .target = {3.81f, -2.32f}, .operation = "clickNext"}},
              .unlocks = 7},
      .layout = {.mud = {0.9f, 0.1f}, .plant = {-5.75f, 1}},
      .looks = {.setting = "park",
                .time_of_day = "afternoon",
                .sky_tint = {1, 0.96f, 0.9f},
                .tile_tint = {0.9f, 1, 0.82f},
                .sky_decorations = {"balloons", "birds"}},
  };
}

}  // namespace game
