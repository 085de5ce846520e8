// Level 8: every value the level is played and its scene is made by.
#include "game/levels/level_file.hpp"

namespace game {

// Hands the base class the number by which it selects its row. It has to agree with `.level`
// below, or the controller would play by another level's values.
Level8::Level8() : LevelController(8) {}
// The compiler checks that this is a member of Level8 taking a GameObject reference, because
// `controller_class` receives class and operation together. At run time, a controller object
// without a Level8 behaviour is reported as missing and the piece is not landed.
void Level8::T8Move(platform::GameObject& trash) {
  land_trash(trash);
}

// The schedule's length sets both the number of replacement objects and, with it, the points to be
// earned. This level has 19 entries against 13 in level 7, and its `completion_score` is 400
// against 340: 6 more placements at 10 points make the 60 points of difference. Whoever adds or
// removes a cue has to adjust `completion_score` by the same step. The bin and net totals stay at
// 1 + 8 = 9 and 4 + 6 = 10 children, as the trash and leaf counts are the same.
LevelData level_08() {
  // The bin leaves to the left here, to x = -6.4, while mop, net, vacuum, pump and pipe all leave
  // to the right. Its exit keeps the y of `bin_target`, -2.15, so the bin slides out level. The
  // drop area is given in absolute coordinates, not relative to the bin: it runs from 0.79 left of
  // the target x of -2.54 to 0.65 right of it. It therefore has to be shifted by hand, together
  // with the trash arrow, whenever the target moves.
  return {
      .level = 8,
      .controller = controller_class<Level8, &Level8::T8Move>(),
      .replacement = behaviour_class<ReplaceObject8>(),
      .scene = {.controller = "Level8",
                .trash_prefix = "b",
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
                .replace_drag = "ReplaceObject8",
                .leaf_effect = "ButtonEffect",
                .net_arrow = "Arrow4",
                .vacuum_arrow = "Arrow5",
                .released = &GameManager::Objects8Counter,
                .returned = &GameManager::ObjectsCounter99},
      .start_up = {.locked_buttons = {"Btn1", "Btn2", "Btn3", "Pump", "okbtn"},
                   .locks_mud = false,
                   .bin_target = {-2.54f, -2.15f}},
      .trash = {.tag = "trash8",
                .arrow = {-2.5f, -0.95f},
                .drop = {.x_min = -3.33f, .x_max = -1.89f, .y_min = -2.16f, .y_max = -0.44f},
                .enters_at = {-0.01f, 0.91f},
                .settles_at = {0.03f, -0.13f},
                .landed_order = 13},
      .entries = {.mop = {3.07f, 0.46f}, .net = {3.03f, 0.6f}, .vacuum = {2.95f, 0.47f}},
      .pump = {.entry = {-0.2f, -0.8f},
               .entry_delay = 1,
               .arrow = {0.72f, 0.288f},
               .drain_time = 3,
               .exit = {6.6f, -0.8f},
               .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}}},
      .refill = {.entry = {1.96f, -1.22f},
                 .entry_delay = 1,
                 .arrow = {-0.1f, 0.24f},
                 .refill_delay = 1,
                 .exit = {8.15f, -1.7f},
                 .exit_then = "ReplacObject",
                 .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}}},
      .monitor =
          {.trash = {.bin_exit = {.to = {-6.4f, -2.15f}, .time = 2, .delay = 1},
                     .cheer = {.sounds = {"task", "task1"}, .particles = {"Particle1"}}},
           .mop = {.exit = {.to = {6.97f, 0.46f}, .time = 2, .delay = 1},
                   .award = 10,
                   .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}},
                   .next = {.operation = "NetTrue", .how = Handover::InvokeLater, .delay = 1}},
           .net = {.exit = {.to = {6.3f, 0.62f}, .time = 1, .delay = 1},
                   .cheer = {.sounds = {"task", "task3"}, .particles = {"Particle3", "Particle33"}},
                   .next = {.operation = "PumpCome", .how = Handover::InvokeLater, .delay = 1}},
           .vacuum = {.exit = {.to = {6.07f, 0.47f}, .time = 1},
                      .cheer = {.sounds = {"task", "task4"}, .particles = {"Particle4"}},
                      .next = {.operation = "PipeCome", .how = Handover::InvokeLater, .delay = 1},
                      .stage_buttons = {{{.to = {-5.7f, 1.77f}, .time = 1.2f, .delay = 1},
                                         {.to = {-5.47f, 0.76f}, .time = 1.3f, .delay = 1.5f},
                                         {.to = {-5.66f, -0.27f}, .time = 1.2f, .delay = 1}}}},
           .completion_score = 400},
      .placements = {.schedule = {cue(1), cue(2), cue33(3), cue(4), cue(5), cue(1), cue(2), cue(4),
                                  cue(5), cue33(3), cue(2), cue(1), cue(5), cue(3), cue(1), cue(2),
                                  cue(4), cue(5), cue(5)},
                     .after_last = AfterLastPlacement::NextCome},
      .end = {.buttons = {{.name = "Next", .target = {3.81f, -2.32f}, .operation = "clickNext"}},
              .unlocks = 9},
      .layout = {.mud = {1, 0.25f}, .plant = {5.75f, 1}},
      .looks = {.setting = "rooftop",
                .time_of_day = "cloudy morning",
                .sky_tint = {0.94f, 0.95f, 0.93f},
                .tile_tint = {0.95f, 0.9f, 0.95f},
                .sky_decorations = {"birds"}},
  };
}

}  // namespace game
