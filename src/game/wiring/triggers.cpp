/*
 * Turns engine callbacks into runs of the `Calls` that a scene fills in through the reflected
 * fields. Most behaviours here act on their own state alone and either run at once or queue a
 * delayed `run`. The key listeners are the exception: they share one table by key, which enabling
 * and disabling keep up to date.
 */
#include "game/wiring/triggers.hpp"

namespace game {
namespace {

// Kept in order of enabling, so the last entry is the one that answers. `answered_in` holds the
// frame of the latest answer, -1 before the first.
struct KeyListeners {
  std::vector<const CallOnKey*> in_order;
  int64_t answered_in = -1;
};

std::map<Key, KeyListeners> listeners;

}  // namespace

static const Register<CallOnStart, CallOnShow, CallOnKey, CallOnPress, CallOnFocusLost, CallOnContact> registered;

void CallOnStart::describe(Reflection<CallOnStart>& r) {
  r.field("call", &CallOnStart::call).field("delay", &CallOnStart::delay);
}

void CallOnStart::on_start() { delay > 0 ? after(delay, &CallOnStart::run) : run(); }

void CallOnShow::describe(Reflection<CallOnShow>& r) {
  r.field("shown", &CallOnShow::shown).field("hidden", &CallOnShow::hidden).field("delay", &CallOnShow::delay);
}

void CallOnShow::on_enable() { delay > 0 ? after(delay, &CallOnShow::run) : run(); }

// Hiding within the delay drops the pending `shown` call, but `hidden` runs even so. An object on
// its way to destruction makes neither.
void CallOnShow::on_disable() {
  cancel(&CallOnShow::run);
  if (!object().is_doomed()) hidden.run();
}

void CallOnKey::describe(Reflection<CallOnKey>& r) { r.field("key", &CallOnKey::key).field("call", &CallOnKey::call); }

// The key must stay the same while this is enabled, because removal looks in the list of the
// current key.
void CallOnKey::on_enable() { listeners[key].in_order.push_back(this); }
void CallOnKey::on_disable() { std::erase(listeners[key].in_order, this); }

void CallOnKey::on_frame() {
  if (!input::key_pressed(key)) return;
  auto& [in_order, answered_in] = listeners[key];
  // If the call closes a popup, the listener beneath becomes the last one while the key still
  // counts as pressed. The stored frame number keeps it from answering the same press.
  if (in_order.back() == this && std::exchange(answered_in, game_time::frame()) != game_time::frame()) call.run();
}

void CallOnPress::describe(Reflection<CallOnPress>& r) { r.field("call", &CallOnPress::call); }

void CallOnPress::on_frame() {
  if (!input::pointer_pressed()) return;
  const auto* texture = object().get<ScreenTexture>();
  if (texture && texture->contains(input::pointer())) call.run();
}

void CallOnFocusLost::describe(Reflection<CallOnFocusLost>& r) { r.field("call", &CallOnFocusLost::call); }

void CallOnFocusLost::on_app_paused(bool paused) {
  if (paused) call.run();
}

void CallOnContact::describe(Reflection<CallOnContact>& r) {
  r.field("name", &CallOnContact::name).field("tag", &CallOnContact::tag).field("once", &CallOnContact::once);
  r.field("call", &CallOnContact::call);
}

void CallOnContact::touched(const Collider& other) {
  // An empty name or tag matches anything; if both are given, both must match.
  if (is_spent_ || (!name.empty() && other.name() != name) || (!tag.empty() && other.tag() != tag)) return;
  // Set before the call, so a contact raised during it finds a `once` trigger already spent.
  is_spent_ = once;
  call.run();
}

}  // namespace game
