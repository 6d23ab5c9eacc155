/*
 * Movers that do nothing until the action "Startnow" reaches them, which the trigger zones send.
 * Those built on RearmingMover look up the zone of their own piece at the start and later send
 * "Reset" up from it, so that it can fire again. The others simply begin a tween or, in one case,
 * raise a flag that lets contacts push the body.
 */
#include "game/level_play/track/triggered_movers.hpp"

#include "game/level_play/track/zones.hpp"
#include "game/riding/bike.hpp"

namespace game {

static const Register<Enablegravity, Bounceobj, TweenPath, Moveinpath, Movefwd, Rotatobjectto, Simplemove> registered;

// A piece without such a trigger leaves Triggerobj as it was, and rearm then sends nothing.
void RearmingMover::find_trigger_in(const Object* piece) {
  if (const auto* trigger = piece ? piece->get_below<Checktriggeraction>() : nullptr) Triggerobj = trigger->object();
}

void RearmingMover::rearm() const {
  if (Triggerobj) Triggerobj->send_upwards("Reset");
}

void Enablegravity::describe(Reflection<Enablegravity>& r) {
  r.action("Startnow", &Enablegravity::Startnow).action("Resetagain", &Enablegravity::Resetagain);
}

void Enablegravity::on_start() {
  const Object& top = object().topmost();
  Initialpos = top.position();
  Initialrot = top.euler();
  for (const Object& child : object().children()) {
    Body2D* body = child.get_below<Body2D>();
    if (!body) continue;
    // Kinematic bodies do not fall, so the children hang in place until AfterDelay releases them.
    body->set_kinematic(true);
    // The three lists grow together, so one index means the same body in each. Children without a
    // body are left out of all three; Resetagain relies on this.
    pos.push_back(body->object().position());
    rot.push_back(body->object().euler());
    allrigids.emplace_back(body);
  }
  find_trigger_in(&top);
}

void Enablegravity::AfterDelay() {
  for (const Object& child : object().children()) {
    if (Body2D* body = child.get_below<Body2D>()) body->set_kinematic(false);
  }
}

void Enablegravity::Resetagain() {
  // The topmost object goes back first, because moving it carries everything below along. In the
  // other order the bodies' restored positions would be shifted again.
  object().topmost().set_pose({Initialpos, from_euler(Initialrot)});
  log::debug("Count is {}", allrigids.size());
  for (size_t i = 0; i < allrigids.size(); ++i) {
    // A body that is gone is skipped, not removed, which keeps the indices of the others matched
    // to pos and rot.
    if (!allrigids[i]) continue;
    allrigids[i]->set_kinematic(true);
    allrigids[i]->object().set_pose({pos[i], from_euler(rot[i])});
  }
  rearm();
}

void Bounceobj::describe(Reflection<Bounceobj>& r) { r.action("Startnow", &Bounceobj::Startnow); }

void Bounceobj::on_start() {
  if ((Myrigidbody = object().get<Body2D>())) Myrigidbody->set_kinematic(true);
  find_trigger_in(object().parent());
  Initpos = object().position();
}

void Bounceobj::Startnow() {
  // Without a bike nothing is thrown, but the piece still goes back to its place and rearms its
  // trigger a second later.
  if (RBike::obj) start(RBike::obj->Addangularforce());
  after(1, &Bounceobj::Resetpos);
}

void Bounceobj::Resetpos() {
  object().set_position(Initpos);
  rearm();
}

void TweenPath::describe(Reflection<TweenPath>& r) {
  r.field("name", &TweenPath::name).field("points", &TweenPath::points);
}

void Moveinpath::describe(Reflection<Moveinpath>& r) {
  using M = Moveinpath;
  r.field("Timetofinish", &M::Timetofinish).field("Pointmove", &M::Pointmove).field("Heightvalue", &M::Heightvalue);
  r.field("Movepos", &M::Movepos).field("Ismove", &M::Ismove).field("Pathstring", &M::Pathstring);
  r.action("Startnow", &M::Startnow);
}

void Moveinpath::carry() {
  constexpr float lift_seconds = 0.15f;
  // Without a goal there is no reset either, so the trigger that sent "Startnow" stays spent.
  if (!Pointmove) return;
  // The world height serves as a local one, so the piece's parent belongs at y = 0.
  move_to(
      object(),
      {.y = object().position().y + Heightvalue, .time = lift_seconds, .ease = Ease::linear, .space = Space::local});
  // The journey is delayed by the length of the lift, so the two tweens on this object follow one
  // another.
  move_to(object(), {.xyz = Pointmove->position(), .time = Timetofinish, .delay = lift_seconds, .ease = Ease::linear});
  // Only carries that may be repeated rearm the trigger. With three entries in Movepos, the first
  // two raise Count to 1 and 2 and rearm; the third still travels but returns here, so the zone
  // stays spent.
  if (Count >= count_of(Movepos) - 1) return;
  ++Count;
  after(Timetofinish + lift_seconds, &Moveinpath::Resettrigger);
}

void Moveinpath::follow_path() {
  const std::vector<TweenPath*> paths = find_components<TweenPath>();
  // The first path with a matching name wins. If there is none, the piece stays where it is.
  const auto path = std::ranges::find(paths, Pathstring, &TweenPath::name);
  if (path != paths.end())
    move_along(object(), (*path)->points, {.time = Timetofinish, .ease = Ease::linear, .space = Space::local});
}

void Movefwd::describe(Reflection<Movefwd>& r) {
  r.field("Speedmove", &Movefwd::Speedmove)
      .field("Maxspeed", &Movefwd::Maxspeed)
      .action("Startnow", &Movefwd::Startnow);
}

void Movefwd::on_collision_stay(const Collision2D& collision) {
  // Maxspeed limits only the pushing: at or above it no force is added, but the body is not slowed
  // down.
  if (!Isstart || collision.other.name() != "Constant (4)" || glm::length(Rigidobj->velocity()) >= Maxspeed) return;
  // Multiplying by the mass makes the acceleration the same for any weight: with Speedmove 5, a
  // mass of 2 gets a force of 10 and so still gains 5 per second.
  Rigidobj->add_force(Vec2{object().right()} * Rigidobj->mass() * Speedmove);
}

void Rotatobjectto::describe(Reflection<Rotatobjectto>& r) {
  using R = Rotatobjectto;
  r.field("Timetofinish", &R::Timetofinish).field("delayvalue", &R::delayvalue).field("Xamout", &R::Xamout);
  r.field("Anglevalue", &R::Anglevalue).field("Axisname", &R::Axisname).field("MoveX", &R::MoveX);
  r.action("Startnow", &R::Startnow);
}

void Rotatobjectto::Startnow() {
  log::debug("rotate?? ");
  const Tween turn{.time = Timetofinish, .delay = delayvalue, .ease = Ease::linear, .space = Space::local};
  rotate_to(object(), turn.along(Axisname, Anglevalue));
  // The slide is a separate tween that takes neither the time nor the delay of the turn.
  if (MoveX) move_to(object(), {.x = Xamout});
}

void Simplemove::describe(Reflection<Simplemove>& r) {
  r.field("Axisname", &Simplemove::Axisname).field("timetofinish", &Simplemove::timetofinish);
  r.field("Valuetomove", &Simplemove::Valuetomove).field("delayvalue", &Simplemove::delayvalue);
  r.action("Startnow", &Simplemove::Startnow);
}

void Simplemove::Startnow() {
  move_to(object(),
          Tween{.time = timetofinish, .delay = delayvalue, .space = Space::local}.along(Axisname, Valuetomove));
}

}  // namespace game
