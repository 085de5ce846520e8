// Every level played through by the built-in player, in process, and drawn at
// the moment each stage ends and once the level is done: whatever an earlier
// stage sent away (the bin, the tools, the stage buttons) and has come to rest
// is out of the view, so not one pixel of it is drawn. The frames go into a contact sheet
// (artifacts/stage_contact_sheet.png in the test's working folder, or under
// $POOL_ARTIFACTS) for a person to look through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/level_scene_table.hpp"
#include "game/autoplay/autoplayer.hpp"
#include "game/controller/level_controller.hpp"
#include "game/level_data/level_table.hpp"
#include "platform/render/sdl/frame_image.hpp"
#include "platform/render/sdl/software_canvas.hpp"
#include "support/contact_sheet.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::FrameImage;
using platform::GameObject;

/// Long enough for any level played by the built-in player.
constexpr double kLongestLevelSeconds = 120;
/// Once the level is complete: the end buttons and the celebration come in,
/// the last tool that left (the hose in level 1) slides out.
constexpr double kSettleSeconds = 3;
/// The first picture: the bin has come in.
constexpr double kStartSeconds = 1.5;

/// A moment of a level worth a picture and what has left the view by then.
struct Moment {
  std::string label;
  /// Sent away when this stage ended; gone from the view from the next moment on.
  std::vector<std::string> leaving;
};

/// One level played by the built-in player; `at_moment` sees each stage end,
/// the completion and the settled end screen.
class PlayedLevel {
 public:
  explicit PlayedLevel(int level)
      : level_(level), data_(game::level_data(level)), game_({.scene = level + 2}) {}

  test::GameHarness& game() { return game_; }

  /// Plays to the end, calling `at_moment` in each frame in which a stage ended.
  /// A level that leaves its scene or loses its controller ends the play with
  /// a failure naming the stages it got through.
  void play(const std::function<void(const Moment&)>& at_moment) {
    const double dt = game_.dt();
    for (double t = 0; t < kLongestLevelSeconds; t += dt) {
      game::LevelController* c = controller(t);
      if (c == nullptr) return;
      if (c->mb) player_.before_frame(game_.engine());
      game_.step();
      c = controller(t);
      if (c == nullptr) return;
      if (!started_ && t >= kStartSeconds) {
        started_ = true;
        at_moment({"start", {}});
      }
      for (const Moment& moment : ended_this_frame(*c)) at_moment(moment);
      if (completed_at_ < 0 && !c->mb) completed_at_ = t;
      if (completed_at_ >= 0 && t - completed_at_ >= kSettleSeconds) {
        at_moment({"done", {}});
        return;
      }
    }
    ADD_FAILURE() << "level " << level_ << " not complete after " << kLongestLevelSeconds << " s; "
                  << stages_seen();
  }

 private:
  /// The level's controller while the level's scene is on; null, with a
  /// failure saying why, once it is not.
  game::LevelController* controller(double t) {
    const int scene = game_.engine().scene();
    if (scene != level_ + 2) {
      ADD_FAILURE() << "level " << level_ << " left for scene " << scene << " at " << t
                    << " s before it was complete; " << stages_seen();
      return nullptr;
    }
    platform::GameObject* holder = game_.engine().find(data_.scene.controller);
    auto* c = holder == nullptr ? nullptr : holder->find<game::LevelController>();
    if (c == nullptr) {
      ADD_FAILURE() << "level " << level_ << ": no LevelController on '" << data_.scene.controller
                    << "' at " << t << " s; " << stages_seen();
    }
    return c;
  }

  /// The stages that ended so far, in the order they ended, for a failure.
  [[nodiscard]] std::string stages_seen() const {
    std::string said = "stages ended:";
    for (const std::string& label : done_) said += " " + label;
    return done_.empty() ? said + " none" : said;
  }

  std::vector<Moment> ended_this_frame(const game::LevelController& c) {
    const float water = game_.object(data_.scene.pool_water).local_scale().x;
    const int returned = game_.state().*data_.scene.returned;
    const struct {
      bool now;
      const char* label;
      std::vector<std::string> leaving;
    } stages[] = {
        {c.check, "trash", {"Basket"}},
        {c.check2, "mop", {"Mop"}},
        {c.check3, "net", {"Net"}},
        {water <= 0, "pump", {"Pump"}},
        {c.check4, "vacuum", {"Vaccume", "Btn1", "Btn2", "Btn3"}},
        {refill_seen_ && !c.p2, "refill", {"Pipe"}},
        {returned == data_.scene.replace_count, "replacement", {}},
    };
    refill_seen_ = refill_seen_ || c.p2;
    std::vector<Moment> ended;
    for (const auto& stage : stages) {
      if (!stage.now || std::find(done_.begin(), done_.end(), stage.label) != done_.end()) continue;
      done_.emplace_back(stage.label);
      ended.push_back({stage.label, stage.leaving});
    }
    return ended;
  }

  int level_;
  const game::LevelData& data_;
  test::GameHarness game_;
  game::Autoplayer player_;
  bool started_ = false;
  bool refill_seen_ = false;
  double completed_at_ = -1;
  /// The stages that ended, in the order they did.
  std::vector<std::string> done_;
};

bool same_pixels(const FrameImage& a, const FrameImage& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const FrameImage::Pixel p = a.pixels[i];
    const FrameImage::Pixel q = b.pixels[i];
    if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
  }
  return true;
}

std::filesystem::path artifact_folder() {
  if (const char* folder = std::getenv("POOL_ARTIFACTS")) return folder;
  return "artifacts";
}

TEST(StageMoments, WhatLeftAStageIsOutOfViewAndEveryStageGoesOnTheContactSheet) {
  test::ContactSheet sheet;
  for (const test::LevelScene& lv : test::kLevelScenes) {
    PlayedLevel played(lv.level);
    platform::Engine& engine = played.game().engine();
    platform::SoftwareCanvas canvas(engine);
    ASSERT_TRUE(canvas.ok());
    std::vector<std::string> gone;  // left in an earlier stage
    std::vector<FrameImage> row;
    played.play([&](const Moment& moment) {
      const FrameImage frame = canvas.draw();
      row.push_back(frame);
      // Not drawn at all: the frame is the same without them. One still on
      // its way out (LeaveView not done) is not parked yet.
      for (const std::string& name : gone) {
        GameObject& object = played.game().object(name);
        if (object.find_behaviour("LeaveView") != nullptr) continue;
        object.set_active(false);
        const bool unseen = same_pixels(frame, canvas.draw());
        object.set_active(true);
        EXPECT_TRUE(unseen) << "level " << lv.level << ", at the end of " << moment.label << ": "
                            << name << " is still in view";
      }
      gone.insert(gone.end(), moment.leaving.begin(), moment.leaving.end());
    });
    sheet.add_row("level " + std::to_string(lv.level), row);
  }
  const std::filesystem::path file = artifact_folder() / "stage_contact_sheet.png";
  std::string error;
  EXPECT_TRUE(sheet.save(file, error)) << file << ": " << error;
  RecordProperty("contact_sheet", std::filesystem::absolute(file).string());
}

}  // namespace
