/*
 * Reads the setting again on every frame, so the label follows a change without being told of it.
 */
#include "game/wiring/stored_number.hpp"

namespace game {

static const Register<StoredNumber> registered;

void StoredNumber::describe(Reflection<StoredNumber>& r) {
  r.field("key", &StoredNumber::key).field("label", &StoredNumber::label).action("store", &StoredNumber::store);
}

void StoredNumber::show() const {
  if (label) label->text = to_text(settings::get_int(key));
}

}  // namespace game
