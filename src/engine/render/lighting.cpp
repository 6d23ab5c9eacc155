/*
 * Registers the sky and lamp components, names their fields for reflection and picks the sky in
 * force.
 */
#include "engine/render/lighting.hpp"

namespace engine {

static const Register<Sky, Light> registered;

void Sky::describe(Reflection<Sky>& r) {
  r.field("zenith", &Sky::zenith).field("horizon", &Sky::horizon).field("spread", &Sky::spread);
  r.field("sun_direction", &Sky::sun_direction).field("sunlight", &Sky::sunlight);
  r.field("shade", &Sky::shade).field("bounce", &Sky::bounce).field("dome", &Sky::dome);
  r.field("fog", &Sky::fog).field("fog_range", &Sky::fog_range).field("fog_strength", &Sky::fog_strength);
}

// Takes the last of the running skies, so a later one overrides those before it; callers must
// handle null.
Sky* Sky::current() {
  const std::vector<Sky*> skies = running.snapshot();
  return skies.empty() ? nullptr : skies.back();
}

void Light::describe(Reflection<Light>& r) {
  r.field("colour", &Light::colour).field("intensity", &Light::intensity).field("range", &Light::range);
}

}  // namespace engine
