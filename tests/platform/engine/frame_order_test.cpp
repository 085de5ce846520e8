// One frame with something due in every phase: the journal of what reached
// the probes must follow the frame order documented on Engine (engine.hpp).
#include <gtest/gtest.h>

#include <string>

#include "platform/ads/simulated_ad_service.hpp"
#include "platform/physics/collider.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_harness.hpp"
#include "support/fixtures.hpp"
#include "support/probe_behaviour.hpp"

namespace {

using platform::GameObject;
using platform::TweenKind;

/// "<object>:<what>" entries in the order they happened. A tween step reaches
/// no behaviour, so before each entry the journal looks at the tweened object
/// and notes its move where it first sees it.
struct FrameJournal {
  void note(const std::string& entry) {
    if (tweened != nullptr) {
      const float x = tweened->position().x;
      if (x != seen_x) entries.push_back(tweened->name() + ":moved");
      seen_x = x;
    }
    entries.push_back(entry);
  }

  /// Shared with the probes that the scene file makes.
  test::Journal& entries = test::Probe::shared_journal();
  const GameObject* tweened = nullptr;
  float seen_x = 0;
};

/// Notes every phase of the frame that can reach a behaviour. (The engine's
/// stand-in for a missing one has no journal and notes nothing.)
class PhaseProbe : public platform::Behaviour {
 public:
  PhaseProbe() = default;
  explicit PhaseProbe(FrameJournal& journal) : journal_(&journal) {}
  ~PhaseProbe() override {
    if (note_removal) note("removed");
  }

  // The name is kept at creation: the object is already gone when the
  // destructor notes the removal.
  void awake() override { name_ = object().name(); }
  void start() override { note("start"); }
  void update() override {
    if (note_updates) note("update");
  }
  void on_pointer_down() override { note("down"); }
  void on_trigger_enter(platform::Collider& other) override {
    note("enter " + other.object().name());
  }

  [[nodiscard]] const platform::OperationTable& operations() const override {
    static const platform::OperationTable table = platform::OperationTable(Behaviour::operations())
                                                      .add("Invoked", &PhaseProbe::invoked)
                                                      .add("TweenDone", &PhaseProbe::tween_done);
    return table;
  }
  void invoked() { note("invoked"); }
  void ad_event() { note("ad event"); }
  void tween_done() { note("tween done"); }

  platform::Routine resume_next_frame() {
    co_await platform::next_frame();
    note("routine resumed");
  }
  platform::Routine resume_at_end_of_frame() {
    co_await platform::end_of_frame();
    note("end of frame");
  }

  bool note_updates = false;
  bool note_removal = false;

 private:
  void note(const std::string& what) {
    if (journal_ != nullptr) journal_->note(name_ + ":" + what);
  }

  FrameJournal* journal_ = nullptr;
  std::string name_;
};

class FrameOrderTest : public testing::Test {
 protected:
  FrameOrderTest() {
    test::Probe::register_on(harness.engine());
    // Leaver is older than Doomed: a scene change run before the removals
    // would take both in one sweep, oldest first, and swap their entries.
    attach_probe(make("Leaver", false)).note_removal = true;
    attach_probe(make("Doomed")).note_removal = true;
    PhaseProbe& subject = attach_probe(make("Subject"));
    subject.note_updates = true;
    subject.object().add<platform::Collider>();
    GameObject& spot = make("Spot");
    spot.add<platform::Collider>(platform::Collider::Shape::Circle);
    spot.set_position({kFarAway, 0, 0});
    GameObject& mover = make("Mover");
    journal.tweened = &mover;
    harness.engine().tweens().start(
        mover, {.kind = TweenKind::Move, .x = kFarAway, .duration = kLongTween});
    harness.step();  // start-ups, and the tween under way
    journal.seen_x = mover.position().x;
  }
  // A probe that outlives a failed test must not look at objects the engine
  // has already taken down.
  ~FrameOrderTest() override { journal.tweened = nullptr; }

  GameObject& make(const std::string& name, bool kept = true) {
    GameObject& o = harness.engine().create_object(name);
    if (kept) harness.engine().keep_across_loads(o);
    return o;
  }
  PhaseProbe& attach_probe(GameObject& o) { return o.add<PhaseProbe>(journal); }
  PhaseProbe& probe_of(const std::string& name) { return *harness.object(name).find<PhaseProbe>(); }

  static constexpr float kFarAway = 10;
  static constexpr float kLongTween = 60;
  // Off Spot's edge but on Subject's box, so that only Subject is pressed.
  static constexpr platform::Vec2 kPress{-0.3f, 0};
  static constexpr platform::Vec3 kOverlapsSubject{0.9f, 0, 0};

  FrameJournal journal;  // first made, last gone: the probes write into it to the end
  test::EngineHarness harness{{.content = test::fixture_dir("scene_flow")}};
};

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
  platform::Engine& engine = harness.engine();
  PhaseProbe& subject = probe_of("Subject");
  harness.press(kPress);
  harness.object("Spot").set_position(kOverlapsSubject);
  attach_probe(make("Latecomer"));
  subject.invoke("Invoked", 0);
  subject.start_routine(subject.resume_next_frame());
  engine.tweens().start(harness.object("Mover"),
                        {.kind = TweenKind::Rotate,
                         .z = 90,
                         .duration = static_cast<float>(harness.dt() / 2),
                         .then = platform::TweenMessage{"TweenDone", subject.object().id()}});
  subject.start_routine(subject.resume_at_end_of_frame());
  auto& ads = dynamic_cast<platform::SimulatedAdService&>(engine.ads());
  const platform::AdHandle unloaded = ads.create_rewarded("unit/1");
  ads.attach(unloaded, platform::AdEvent::FailedToShow,
             [&subject](const platform::AdEventArgs&) { subject.ad_event(); });
  ads.show(unloaded);  // refused: the event is due at once
  engine.destroy(harness.object("Doomed"));
  engine.load_scene(1);
  journal.entries.clear();

  harness.step();

  EXPECT_EQ(journal.entries, (test::Journal{
                                 "Subject:down",             // 1 input
                                 "Subject:enter Spot",       // 2 physics and triggers
                                 "Latecomer:start",          // 3 start-ups
                                 "Subject:update",           // 4 per-frame operations
                                 "Subject:invoked",          // 5 delayed invocations,
                                 "Subject:routine resumed",  //   then routines,
                                 "Subject:ad event",         //   then ad events
                                 "Mover:moved",              // 6 tween steps,
                                 "Subject:tween done",       //   then their messages
                                 "Subject:end of frame",     // 7 end-of-frame routines
                                 "Doomed:removed",           // 8 removals
                                 "Leaver:removed",           // 9 scene change: the old goes,
                                 "Newcomer:awake",           //   the new one comes
                                 "Newcomer:enable",
                             }));
}

}  // namespace
