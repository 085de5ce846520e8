// Level 9: every value the level is played and its scene is made by.
#include "game/levels/level_file.hpp"

namespace game {

// The number ties the class to the row built below. Both have to say 9, since nothing at compile
// time compares them.
Level9::Level9() : LevelController(9) {}
// Gives the shared landing code a name of this level's own. Trash reaches it through the `land`
// pointer in the row, which looks up the Level9 behaviour on the controller object first, so the
// object named in `.scene.controller` must carry that behaviour.
void Level9::T9Move(platform::GameObject& trash) {
  land_trash(trash);
}

// `released` and `returned` are pointers to members of GameManager, so the row says which counters
// to use and holds no count itself. The numbers in their names are no guide to the level: this one
// returns objects to `ObjectsCounter10`, while level 10 uses `ObjectsCounter11`. All such counters
// have the same type, so a mixed-up pair would still compile. The names are views of string
// literals, which live as long as the program, so the row can be returned by value and kept.
LevelData level_09() {
  // Stages are chained by operation names in strings, so a renamed controller operation has to be
  // renamed here too; the compiler will not notice a mismatch. The delays set how far stages
  // overlap. The mop is gone after 1 + 2 = 3 seconds and `NetTrue` comes after 2, which leaves one
  // second of overlap. When the vacuum stage ends, the buttons finish leaving after 1 + 1.2 = 2.2,
  // 1.5 + 1.3 = 2.8 and 2.2 seconds, while `PipeCome` is already invoked after 1.
  return {
      .level = 9,
      .controller = controller_class<Level9, &Level9::T9Move>(),
      .replacement = behaviour_class<ReplaceObject9>(),
      .scene = {.controller = "Level9",
                .trash_prefix = "bs",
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
                .replace_drag = "ReplaceObject9",
                .leaf_effect = "ButtonEffect",
                .net_arrow = "Arrow4",
                .vacuum_arrow = "Arrow5",
                .released = &GameManager::Objects9Counter,
                .returned = &GameManager::ObjectsCounter10},
      .start_up = {.locked_buttons = {"Btn1", "Btn2", "Btn3", "Pump", "okbtn"},
                   .locks_mud = false,
                   .bin_target = {0.25f, -1.75f}},
      .trash = {.tag = "trash9",
                .arrow = {0.2f, -0.54f},
                .drop = {.x_min = -0.48f, .x_max = 0.88f, .y_min = -1.86f, .y_max = -0.2f},
                .enters_at = {-0.02f, 1.04f},
                .settles_at = {-0.02f, 0},
                .landed_order = 13},
      .entries = {.mop = {3.28f, 0.46f}, .net = {3.24f, 0.6f}, .vacuum = {2.82f, 0.47f}},
      .pump = {.entry = {3.26f, -0.8f},
               .entry_delay = 1,
               .arrow = {3.44f, 0.6f},
               .drain_time = 3,
               .exit = {6.3f, -0.7f},
               .cheer = {.sounds = {"task", "task3"}, .particles = {"Particle3", "Particle33"}}},
      .refill = {.entry = {5.22f, -1.35f},
                 .entry_delay = 1,
                 .arrow = {3, -0.04f},
                 .refill_delay = 1,
                 .exit = {8.2f, -1.32f},
                 .exit_then = "ReplacObject",
                 .cheer = {.sounds = {"task", "task4"}, .particles = {"Particle4"}}},
      .monitor =
          {.trash = {.bin_exit = {.to = {5.9f, -1.75f}, .time = 2, .delay = 1},
                     .cheer = {.sounds = {"task", "task1"}, .particles = {"Particle1"}}},
           .mop = {.exit = {.to = {6.97f, 0.46f}, .time = 2, .delay = 1},
                   .award = 10,
                   .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}},
                   .next = {.operation = "NetTrue", .how = Handover::InvokeLater, .delay = 2}},
           .net = {.exit = {.to = {6.3f, 0.62f}, .time = 1, .delay = 1},
                   .cheer = {.sounds = {"task", "task3"}, .particles = {"Particle3", "Particle33"}},
                   .next = {.operation = "PumpCome", .how = Handover::InvokeLater, .delay = 1}},
           .vacuum = {.exit = {.to = {6.04f, 0.47f}, .time = 1},
                      .cheer = {.sounds = {"task", "task4"}, .particles = {"Particle4"}},
                      .next = {.operation = "PipeCome", .how = Handover::InvokeLater, .delay = 1},
                      .stage_buttons = {{{.to = {-5.7f, 1.77f}, .time = 1.2f, .delay = 1},
                                         {.to = {-5.47f, 0.76f}, .time = 1.3f, .delay = 1.5f},
                                         {.to = {-5.66f, -0.27f}, .time = 1.2f, .delay = 1}}}},
           .completion_score = 340},
      .placements = {.schedule = {cue(1), cue(2), cue(3), cue(4), cue(5), cue(1), cue(2), cue(1),
                                  cue33(3), cue(5), cue(4), cue(5), cue(4)},
                     .after_last = AfterLastPlacement::NextCome},
      .end = {.buttons = {{.name = "Next", .target = {3.81f, -2.32f}, .operation = "clickNext"}},
              .unlocks = 10},
      .layout = {.mud = {-1, -0.1f}, .plant = {5.75f, 1}},
      .looks = {.setting = "seaside",
                .time_of_day = "bright afternoon",
                .sky_tint = {1, 0.98f, 0.92f},
                .tile_tint = {0.8f, 0.95f, 0.98f},
                .sky_decorations = {"balloons", "butterflies"}},
  };
}

}  // namespace game
