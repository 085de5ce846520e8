#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/physics/collider.hpp"

namespace test {

/// What probes saw, in order: "<object>:<hook>" lines.
using Journal = std::vector<std::string>;

/// A fixture behaviour that writes every hook the engine calls on it into a
/// journal, so tests can check what reached an object and in which order.
/// Probes made by the registry (scene files) write into shared_journal().
class Probe : public platform::Behaviour {
 public:
  static constexpr const char* kClassName = "Probe";

  Probe() : journal_(&shared_journal()) {}
  explicit Probe(Journal& journal) : journal_(&journal) {}

  /// The journal of probes created by name; tests clear it first.
  static Journal& shared_journal() {
    static Journal journal;
    return journal;
  }
  static void register_on(platform::Engine& engine) { engine.registry().add<Probe>(kClassName); }

  void awake() override { note_lifecycle("awake"); }
  void start() override { note_lifecycle("start"); }
  void update() override {
    if (record_updates) note("update");
  }
  void on_enable() override { note_lifecycle("enable"); }
  void on_disable() override { note_lifecycle("disable"); }
  void on_pointer_down() override { note("down"); }
  void on_pointer_drag() override { note("drag"); }
  void on_pointer_up() override { note("up"); }
  void on_trigger_enter(platform::Collider& other) override {
    note("enter " + other.object().name());
  }
  void on_trigger_exit(platform::Collider& other) override {
    note("exit " + other.object().name());
  }
  void read_fields(platform::FieldReader& fields) override {
    partner = fields.object("partner").get();
    record_updates = fields.flag("record_updates", record_updates);
  }

  [[nodiscard]] const platform::OperationTable& operations() const override {
    static const platform::OperationTable table = platform::OperationTable(Behaviour::operations())
                                                      .add("Ping", &Probe::Ping)
                                                      .add("Count", &Probe::Count)
                                                      .add("DestroySelf", &Probe::DestroySelf);
    return table;
  }

  void Ping() { note("Ping"); }
  void Count(int value) { note("Count " + std::to_string(value)); }
  /// Removes its own object, then goes on: the rest of the operation must run.
  void DestroySelf() {
    engine().destroy(object());
    note("after destroy");
  }

  void note(const std::string& what) { journal_->push_back(object().name() + ":" + what); }

  platform::GameObject* partner = nullptr;
  bool record_updates = false;
  /// Off: creation, start-up, enable and disable go unrecorded.
  bool record_lifecycle = true;

 private:
  void note_lifecycle(const std::string& what) {
    if (record_lifecycle) note(what);
  }

  Journal* journal_;
};

/// A probe on `object` that records only what reaches it from outside
/// (operations, pointer, triggers), not its own lifecycle.
inline Probe& add_quiet_probe(platform::GameObject& object, Journal& journal) {
  Probe& probe = object.add<Probe>(journal);
  probe.record_lifecycle = false;
  journal.clear();
  return probe;
}

}  // namespace test
