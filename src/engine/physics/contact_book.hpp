/*
 * Turns the touches gathered during a step into enter, stay and exit notices by comparing two maps
 * keyed by collider pair. The worlds call `touch` while they step, and `report` then shifts the
 * maps by one step and tells the behaviours on both sides.
 */
#pragma once

#include <map>

#include "engine/scene/behaviour.hpp"

namespace engine {

/// Remembers which colliders touched in the last step and in this one, and tells behaviours of the difference.
template <class Collider>
class ContactBook {
 public:
  struct Steps {
    void (Behaviour::*trigger)(Collider&);
    void (Behaviour::*collision)(const Collision<Collider>&);
  };
  struct Details {
    Vec3 point;
    Vec3 normal;  ///< from the first collider towards the second
    float speed = 0;
  };

  ContactBook(Steps enter, Steps stay, Steps exit) : enter_(enter), stay_(stay), exit_(exit) {}

  void touch(Collider& a, Collider& b, Details details = {}) {
    // Ordering the pair gives A-B and B-A the same key. The normal flips with the swap, so it
    // still points from the first to the second.
    if (a.order() > b.order()) return touch(b, a, {details.point, -details.normal, details.speed});
    // Further touches of a pair within a step change nothing; the first details stay.
    touching_.try_emplace({a.order(), b.order()}, Contact{a, b, details});
  }

  void report() {
    // The maps shift before any behaviour runs, so a touch recorded during a notice lands in the
    // emptied map and waits for the next report.
    const Contacts before = std::exchange(touched_, std::exchange(touching_, {}));
    for (const auto& [pair, contact] : before) {
      if (!touched_.contains(pair)) tell_both(exit_, contact);
    }
    for (const auto& [pair, contact] : touched_) {
      // An earlier contact's step may have switched one of them off.
      if (contact.a && contact.b && contact.a->is_active() && contact.b->is_active()) {
        tell_both(before.contains(pair) ? stay_ : enter_, contact);
      }
    }
  }

 private:
  struct Contact {
    Ref<Collider> a, b;
    Details details;
  };
  using Contacts = std::map<std::pair<uint64_t, uint64_t>, Contact>;

  static void tell_both(const Steps& steps, const Contact& contact) {
    if (!contact.a || !contact.b) return;
    const auto [point, normal, speed] = contact.details;
    // Each side gets a normal that points towards itself, hence the minus for `a`.
    tell(steps, *contact.a, {*contact.b, point, -normal, speed});
    tell(steps, *contact.b, {*contact.a, point, normal, speed});
  }

  static void tell(const Steps& steps, const Collider& own, const Collision<Collider>& collision) {
    const auto notice = [&](Behaviour& behaviour) {
      // One trigger in the pair is enough to make it a trigger notice for both sides.
      own.is_trigger || collision.other.is_trigger ? (behaviour.*steps.trigger)(collision.other)
                                                   : (behaviour.*steps.collision)(collision);
    };
    Behaviour::notify(own.object(), notice);
    // A body on a parent object hears of its colliders' contacts too. The comparison prevents a
    // second notice when both sit on one object.
    if (own.body() && &own.body()->object() != &own.object()) Behaviour::notify(own.body()->object(), notice);
  }

  Steps enter_, stay_, exit_;
  Contacts touched_, touching_;
};

}  // namespace engine
