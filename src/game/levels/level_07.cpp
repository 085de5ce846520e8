// Level 7: every value the level is played and its scene is made by.
#include "game/levels/level_file.hpp"

namespace game {

// The 7 must equal the row's `level`, because the base class finds everything level-specific by
// this number. It is fixed in the class, so a Level7 is built without arguments.
Level7::Level7() : LevelController(7) {}
// `controller_class` takes this operation's address as a template argument. The `land` function it
// yields finds the Level7 behaviour on the controller object and calls this operation with the
// piece, so a new name or signature here has to be matched in `level_07()`.
void Level7::T7Move(platform::GameObject& trash) {
  land_trash(trash);
}

// The counts decide when a stage is over. With one picture of its own and 8 pieces of trash, the
// bin is full at 1 + 8 = 9 children, and the net is full at 4 + 6 = 10. `replace_count` is not set
// here, since it follows from the schedule: 13 entries mean 13 objects, and entry 0 is played by
// placement 1. The level scenes are generated from these rows, so a changed count needs the scene
// generated anew, or a stage may wait for a total that its objects cannot make up.
LevelData level_07() {
  // The bin's numbers belong together. Its target is (-1.65, -2.4), the drop area reaches from
  // 0.73 left of that to 0.69 right of it, and the exit keeps the same y of -2.4. Moving
  // `bin_target` alone would leave the drop area and the arrow behind. Exits and handovers
  // overlap: the mop needs 1 + 2 = 3 seconds to leave, but `NetTrue` is invoked after 1, so the
  // net stage opens while the mop is still on its way out.
  return {
      .level = 7,
      .controller = controller_class<Level7, &Level7::T7Move>(),
      .replacement = behaviour_class<ReplaceObject7>(),
      .scene = {.controller = "Level7",
                .trash_prefix = "bin",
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
                .replace_drag = "ReplaceObject7",
                .leaf_effect = "ButtonEffect",
                .net_arrow = "Arrow4",
                .vacuum_arrow = "Arrow5",
                .released = &GameManager::Objects7Counter,
                .returned = &GameManager::ObjectsCounter88},
      .start_up = {.locked_buttons = {"Btn1", "Btn2", "Btn3", "Pump", "okbtn"},
                   .locks_mud = false,
                   .bin_target = {-1.65f, -2.4f}},
      .trash = {.tag = "trash7",
                .arrow = {-1.6f, -1.08f},
                .drop = {.x_min = -2.38f, .x_max = -0.96f, .y_min = -2.7f, .y_max = -0.63f},
                .enters_at = {-0.008f, 0.98f},
                .settles_at = {0.03f, -0.13f},
                .landed_order = 13},
      .entries = {.mop = {3.33f, 0.46f}, .net = {3.03f, 0.206f}, .vacuum = {2.92f, 0.12f}},
      .pump = {.entry = {0.46f, -1.02f},
               .entry_delay = 1,
               .arrow = {0.64f, 0.42f},
               .drain_time = 3,
               .exit = {6.6f, -1.02f},
               .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}}},
      .refill = {.entry = {2.7f, -1.32f},
                 .entry_delay = 1,
                 .arrow = {0.85f, -0.011f},
                 .refill_delay = 1,
                 .exit = {8.05f, -1.32f},
                 .exit_then = "ReplacObject",
                 .cheer = {.sounds = {"task", "task1"}, .particles = {"Particle1"}},
                 .sway_after = Sway{.object = "WaterL", .z = 0.57f}},
      .monitor =
          {.trash = {.bin_exit = {.to = {6.4f, -2.4f}, .time = 1, .delay = 1},
                     .cheer = {.sounds = {"task", "task1"}, .particles = {"Particle1"}}},
           .mop = {.exit = {.to = {-6.08f, 0.34f}, .time = 2, .delay = 1},
                   .award = 10,
                   .cheer = {.sounds = {"task", "task4"}, .particles = {"Particle4"}},
                   .next = {.operation = "NetTrue", .how = Handover::InvokeLater, .delay = 1}},
           .net = {.exit = {.to = {-7.6f, -0.78f}, .time = 2, .delay = 1},
                   .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}},
                   .next = {.operation = "PumpCome", .how = Handover::InvokeLater, .delay = 1}},
           .vacuum = {.exit = {.to = {7.7f, 0.12f}, .time = 1},
                      .cheer = {.sounds = {"task", "task3"}, .particles = {"Particle3"}},
                      .next = {.operation = "PipeCome", .how = Handover::InvokeLater, .delay = 1},
                      .stage_buttons = {{{.to = {-5.7f, 1.77f}, .time = 1.2f, .delay = 1},
                                         {.to = {-5.47f, 0.76f}, .time = 1.3f, .delay = 1.5f},
                                         {.to = {-5.66f, -0.27f}, .time = 1.2f, .delay = 1}}}},
           .completion_score = 340},
      .placements = {.schedule = {cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2),
                                  cue33(3), cue(1), cue(2), cue33(3), cue33(3), cue33(3)},
                     .after_last = AfterLastPlacement::NextCome},
      .end = {.buttons = {{.name = "Next", .target = {3.81f, -2.32f}, .operation = "clickNext"}},
              .unlocks = 8},
      .layout = {.mud = {-0.6f, 0.2f}, .plant = {5.75f, 1}},
      .looks = {.setting = "evening",
                .time_of_day = "golden hour",
                .sky_tint = {1, 0.96f, 0.92f},
                .tile_tint = {1, 0.93f, 0.8f},
                .sky_decorations = {"butterflies", "lights"}},
  };
}

}  // namespace game
