#include "platform/physics/physics.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <unordered_map>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/physics/collider.hpp"

namespace platform {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Shapes smaller than this (an object scaled to 0) take part in nothing.
constexpr float kSmallestExtent = 1e-4f;
// The physics step only finds overlaps; nothing moves under Box2D's control.
constexpr float kStep = 1.0f / 60.0f;

// The geometry a fixture was built from; a change rebuilds the fixture.
struct Geometry {
  Collider::Shape shape = Collider::Shape::Box;
  Vec2 size{};
  float radius = 0;
  std::vector<Vec2> points;
  Vec2 offset{};
  Vec3 scale{};
  bool trigger = true;
  friend bool operator==(const Geometry&, const Geometry&) = default;
};

Geometry geometry_of(const Collider& c) {
  return {c.shape(), c.size, c.radius, c.points, c.offset, c.object().lossy_scale(), c.trigger};
}

struct Body {
  Collider* collider = nullptr;
  b2Body* body = nullptr;
  b2Fixture* fixture = nullptr;
  Geometry geometry;
  bool usable = false;  ///< geometry big enough to build a shape
  bool due = false;     ///< to be looked at in the next sync
};

class Events final : public b2ContactListener, public b2ContactFilter {
 public:
  struct Event {
    ComponentId a;
    ComponentId b;
    bool began;
  };
  void BeginContact(b2Contact* contact) override { record(contact, true); }
  void EndContact(b2Contact* contact) override { record(contact, false); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // Only pairs with a trigger report anything; solid pairs never meet here.
    return a->IsSensor() || b->IsSensor();
  }
  std::vector<Event> take() { return std::exchange(events_, {}); }
  /// Forgets the events of one collider (it left the world; they reach no one).
  void forget(ComponentId collider) {
    std::erase_if(events_,
                  [collider](const Event& e) { return e.a == collider || e.b == collider; });
  }

 private:
  void record(b2Contact* contact, bool began) {
    events_.push_back({contact->GetFixtureA()->GetUserData().pointer,
                       contact->GetFixtureB()->GetUserData().pointer, began});
  }
  std::vector<Event> events_;
};

}  // namespace

struct Physics::Impl {
  explicit Impl(SceneTree& t) : tree(t), world(b2Vec2(0, 0)) {
    world.SetContactListener(&events);
    world.SetContactFilter(&events);
    // Box2D never moves the bodies, so there is nothing to sweep between steps.
    world.SetContinuousPhysics(false);
  }

  void rebuild(Collider& c, Body& b) {
    if (b.fixture != nullptr) b.body->DestroyFixture(b.fixture);
    b.fixture = nullptr;
    wake(b);
    b.geometry = geometry_of(c);
    const Geometry& g = b.geometry;
    const float sx = std::abs(g.scale.x);
    const float sy = std::abs(g.scale.y);
    b2FixtureDef def;
    def.isSensor = g.trigger;
    def.density = 0;  // no mass: the bodies only carry shapes
    // Ids are handed out one per component from 1 up: Box2D's pointer-sized
    // user data holds the first 2^32 of them even on a 32-bit target (the
    // browser), far more than a run makes.
    def.userData.pointer = static_cast<std::uintptr_t>(c.id());
    b2PolygonShape polygon;
    b2CircleShape circle;
    const b2Vec2 centre(g.offset.x * g.scale.x, g.offset.y * g.scale.y);
    switch (g.shape) {
      case Collider::Shape::Box: {
        const float hw = g.size.x * sx * 0.5f;
        const float hh = g.size.y * sy * 0.5f;
        b.usable = hw > kSmallestExtent && hh > kSmallestExtent;
        if (b.usable) polygon.SetAsBox(hw, hh, centre, 0);
        def.shape = &polygon;
        break;
      }
      case Collider::Shape::Circle: {
        circle.m_radius = g.radius * std::max(sx, sy);
        circle.m_p = centre;
        b.usable = circle.m_radius > kSmallestExtent;
        def.shape = &circle;
        break;
      }
      case Collider::Shape::Polygon: {
        std::vector<b2Vec2> vertices;
        for (const Vec2& p : g.points) vertices.emplace_back(p.x * g.scale.x, p.y * g.scale.y);
        b.usable = vertices.size() >= 3 && vertices.size() <= b2_maxPolygonVertices &&
                   sx > kSmallestExtent && sy > kSmallestExtent;
        if (b.usable) polygon.Set(vertices.data(), static_cast<int>(vertices.size()));
        def.shape = &polygon;
        break;
      }
    }
    if (b.usable) b.fixture = b.body->CreateFixture(&def);
  }

  /// Marks the body to be looked at in the next sync.
  void make_due(ComponentId id) {
    auto it = bodies.find(id);
    if (it == bodies.end() || it->second.due) return;
    it->second.due = true;
    due.push_back(id);
  }

  /// Every collider on the objects that changed and on their children.
  void follow_changed_objects() {
    tree.take_changed_objects(changed);
    for (GameObject* root : changed) {
      walk.assign(1, root);
      while (!walk.empty()) {
        const GameObject* o = walk.back();
        walk.pop_back();
        if (auto found = by_object.find(o->id()); found != by_object.end()) {
          for (const ComponentId id : found->second) make_due(id);
        }
        walk.insert(walk.end(), o->children().begin(), o->children().end());
      }
    }
  }

  // Moves the shapes whose objects changed to their objects and switches
  // them on or off; the others stay as they are, asleep.
  void sync() {
    follow_changed_objects();
    // In creation order, so that every run moves shapes, and so reports
    // overlaps, in the same order.
    std::sort(due.begin(), due.end());
    for (const ComponentId id : due) {
      auto it = bodies.find(id);
      if (it == bodies.end()) continue;
      it->second.due = false;
      sync(it->second);
    }
    due.clear();
  }

  void sync(Body& b) {
    Collider* collider = b.collider;
    if (!(geometry_of(*collider) == b.geometry) || (b.fixture == nullptr && b.usable)) {
      rebuild(*collider, b);
    }
    const GameObject& o = collider->object();
    const bool live = b.usable && collider->enabled() && !collider->removed() && !o.removed() &&
                      o.active_in_hierarchy();
    if (b.body->IsEnabled() != live) {
      b.body->SetEnabled(live);
      if (live) wake(b);
    }
    if (!live) return;
    const Vec3 p = o.position();
    const float angle = o.rotation().z * kDegreesToRadians;
    const b2Transform& t = b.body->GetTransform();
    if (t.p.x != p.x || t.p.y != p.y || b.body->GetAngle() != angle) {
      b.body->SetTransform(b2Vec2(p.x, p.y), angle);
      // Box2D updates the overlaps of a pair only while one body is awake.
      wake(b);
    }
  }

  /// Wakes the body for the next step only: a shape that moved, changed or
  /// came on has its overlaps looked at once, then sleeps and costs nothing.
  void wake(Body& b) {
    if (b.body->IsAwake()) return;
    b.body->SetAwake(true);
    woken.push_back(b.collider->id());
  }

  void put_woken_to_sleep() {
    for (const ComponentId id : woken) {
      if (auto it = bodies.find(id); it != bodies.end()) it->second.body->SetAwake(false);
    }
    woken.clear();
  }

  void deliver(ComponentId self, ComponentId other_id, bool began) {
    Collider* me = find(self);
    Collider* other = find(other_id);
    if (me == nullptr || other == nullptr) return;
    for (Behaviour* b : me->object().behaviours()) {
      if (!b->is_live()) continue;
      if (began) {
        b->on_trigger_enter(*other);
      } else {
        b->on_trigger_exit(*other);
      }
    }
  }

  Collider* find(ComponentId id) {
    auto it = by_id.find(id);
    if (it == by_id.end()) return nullptr;
    Collider* c = it->second;
    return (c->removed() || c->object().removed()) ? nullptr : c;
  }

  SceneTree& tree;
  b2World world;
  Events events;
  // Ordered by creation so that every run moves shapes, and so reports
  // overlaps, in the same order.
  std::map<ComponentId, Body> bodies;
  std::unordered_map<ComponentId, Collider*> by_id;
  std::unordered_map<ObjectId, std::vector<ComponentId>> by_object;
  std::vector<ComponentId> due;         ///< bodies to look at in the next sync
  std::vector<ComponentId> woken;       ///< bodies awake for the next step only
  std::vector<GameObject*> changed;     ///< scratch: the objects that changed
  std::vector<const GameObject*> walk;  ///< scratch: a subtree being walked
};

Physics::Physics(SceneTree& tree) : impl_(std::make_unique<Impl>(tree)) {}
Physics::~Physics() = default;

void Physics::add(Collider& collider) {
  b2BodyDef def;
  def.type = b2_dynamicBody;  // Box2D pairs shapes only when one body is dynamic
  def.gravityScale = 0;
  def.allowSleep = true;  // shapes sleep; sync wakes one for the step after it moved
  def.awake = false;
  def.fixedRotation = true;
  def.enabled = false;
  Body body;
  body.collider = &collider;
  body.body = impl_->world.CreateBody(&def);
  body.usable = true;
  impl_->bodies[collider.id()] = body;
  impl_->by_id[collider.id()] = &collider;
  impl_->by_object[collider.object().id()].push_back(collider.id());
  impl_->make_due(collider.id());
}

void Physics::changed(Collider& collider) {
  impl_->make_due(collider.id());
}

void Physics::remove(Collider& collider) {
  auto it = impl_->bodies.find(collider.id());
  if (it == impl_->bodies.end()) return;
  impl_->world.DestroyBody(it->second.body);
  impl_->bodies.erase(it);
  impl_->by_id.erase(collider.id());
  if (auto on_object = impl_->by_object.find(collider.object().id());
      on_object != impl_->by_object.end()) {
    std::erase(on_object->second, collider.id());
    if (on_object->second.empty()) impl_->by_object.erase(on_object);
  }
  // Exits of a removed collider reach no one; those of others still pending
  // (a collider switched off since the last step) must still arrive.
  impl_->events.forget(collider.id());
}

void Physics::step() {
  impl_->sync();
  // With every body asleep a step would look at nothing. Overlaps ended by
  // switching a shape off (or rebuilding it) are reported without one.
  if (!impl_->woken.empty()) {
    impl_->world.Step(kStep, 1, 1);
    impl_->put_woken_to_sleep();
  }
  for (const auto& e : impl_->events.take()) {
    impl_->deliver(e.a, e.b, e.began);
    impl_->deliver(e.b, e.a, e.began);
  }
}

std::vector<Collider*> Physics::colliders_at(Vec2 world_point) const {
  impl_->sync();
  struct Query final : b2QueryCallback {
    b2Vec2 point;
    std::vector<b2Fixture*> hits;
    bool ReportFixture(b2Fixture* f) override {
      if (f->TestPoint(point)) hits.push_back(f);
      return true;
    }
  } query;
  query.point = b2Vec2(world_point.x, world_point.y);
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(kSmallestExtent, kSmallestExtent);
  box.upperBound = query.point + b2Vec2(kSmallestExtent, kSmallestExtent);
  impl_->world.QueryAABB(&query, box);
  std::vector<Collider*> out;
  for (b2Fixture* f : query.hits) {
    if (Collider* c = impl_->find(f->GetUserData().pointer); c != nullptr && c->enabled()) {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace platform
