// Level 10: every value the level is played and its scene is made by.
#include "game/levels/level_file.hpp"

namespace game {

// Selects row 10 for the shared controller. What sets the last level apart is held in that row as
// data, so this class needs no overrides for it; a change to the ending belongs in `level_10()`,
// not here.
Level10::Level10() : LevelController(10) {}
// Called through the row's `land` pointer with a piece of trash for the bin. The bin counts as
// full at 1 + 8 = 9 children, its own picture included, so each piece has to end up as a child of
// the bin exactly once for the trash stage to finish.
void Level10::T10Move(platform::GameObject& trash) {
  land_trash(trash);
}

// `okbtn` is not among the locked buttons, because it offers the restart only in levels that do
// not restart by themselves. `unlocks` is left out and so stays an empty optional, which readers
// have to test before use. The mop's `award` is left out too and defaults to 0. That and the
// shorter schedule explain the `completion_score`: 11 placements are 2 fewer than level 9's 13, so
// 340 - 20 - 10 = 310. The mop's exit names no delay, so it starts at once, and moves linearly
// instead of with the default elastic ease.
LevelData level_10() {
  // The last level offers the main menu, the level selection and the store
  // page, restarts by itself after a time-out and unlocks nothing.
  return {
      .level = 10,
      .controller = controller_class<Level10, &Level10::T10Move>(),
      .replacement = behaviour_class<ReplaceObject10>(),
      .scene = {.controller = "Level10",
                .trash_prefix = "du",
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
                .replace_drag = "ReplaceObject10",
                .leaf_effect = "ButtonEffect",
                .net_arrow = "Arrow4",
                .vacuum_arrow = "Arrow5",
                .released = &GameManager::Objects10Counter,
                .returned = &GameManager::ObjectsCounter11},
      .start_up = {.locked_buttons = {"Btn1", "Btn2", "Btn3", "Pump"},
                   .locks_mud = false,
                   .bin_target = {-1.48f, -2.09f}},
      .trash = {.tag = "trash10",
                .arrow = {-1.5f, -0.8f},
                .drop = {.x_min = -2.25f, .x_max = -0.7f, .y_min = -2.2f, .y_max = -0.39f},
                .enters_at = {0.06f, 0.92f},
                .settles_at = {0.06f, -0.03f},
                .landed_order = 13},
      .entries = {.mop = {3.53f, 0.02f}, .net = {3.35f, 0.58f}, .vacuum = {3.04f, -0.11f}},
      .pump = {.entry = {-0.34f, -1.28f},
               .entry_delay = 1,
               .arrow = {-0.1f, 0.2f},
               .drain_time = 3.5f,
               .exit = {6.44f, -1.28f},
               .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}}},
      .refill = {.entry = {-4.88f, -1.74f},
                 .entry_delay = 1,
                 .arrow = {-2.5f, -0.48f},
                 .refill_delay = 1,
                 .exit = {-8.3f, -1.7f},
                 .exit_then = "ReplacObject",
                 .cheer = {.sounds = {"task", "task1"}, .particles = {"Particle1"}}},
      .monitor =
          {.trash = {.bin_exit = {.to = {5.6f, -2.09f}, .time = 2, .delay = 1},
                     .cheer = {.sounds = {"task", "task1"}, .particles = {"Particle1"}}},
           .mop = {.exit = {.to = {6.8f, 0.02f}, .time = 2, .ease = platform::Ease::Linear},
                   .cheer = {.sounds = {"task", "task2"}, .particles = {"Particle2"}},
                   .next = {.operation = "NetTrue", .how = Handover::InvokeLater, .delay = 1}},
           .net = {.exit = {.to = {6.3f, 0.62f}, .time = 2, .delay = 1},
                   .cheer = {.sounds = {"task", "task5"}, .particles = {"Particle5"}},
                   .next = {.operation = "PumpCome", .how = Handover::InvokeLater, .delay = 1}},
           .vacuum = {.exit = {.to = {6.35f, -0.11f}, .time = 2},
                      .cheer = {.sounds = {"task", "task4"}, .particles = {"Particle4"}},
                      .next = {.operation = "PipeCome", .how = Handover::InvokeLater, .delay = 1},
                      .stage_buttons = {{{.to = {-5.7f, 1.77f}, .time = 1.5f, .delay = 1},
                                         {.to = {-5.47f, 0.76f}, .time = 1.5f, .delay = 1.5f},
                                         {.to = {-5.66f, -0.27f}, .time = 1.5f, .delay = 1}}}},
           .completion_score = 310},
      .placements = {.schedule = {cue(1), cue(2), cue33(3), cue(2), cue(1), cue(2), cue(4), cue(5),
                                  cue(2), cue(1), cue33(3)},
                     .after_last = AfterLastPlacement::Nothing},
      .end = {.buttons = {{.name = "Home", .target = {-1.55f, 0.3f}, .operation = "clickHome"},
                          {.name = "Reply", .target = {0.03f, 0.3f}, .operation = "clickReply"},
                          // For grown-ups: the store page, apart in the corner below the
                          // child's two buttons, behind the gate.
                          {.name = "Rate",
                           .target = {5.35f, -2.75f},
                           .operation = "clickRate",
                           .for_grown_ups = true}},
              .restarts_by_itself = true},
      .layout = {.mud = {1.1f, 0.1f}, .plant = {5.75f, 1}},
      .looks = {.setting = "night",
                .time_of_day = "night",
                .sky_tint = {1, 1, 1},
                .tile_tint = {0.92f, 0.86f, 1},
                .sky_decorations = {}},
  };
}

}  // namespace game
