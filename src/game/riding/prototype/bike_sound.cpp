/*
 * Turns the test bike's revs, gear and wheel state into sound. The start plays the ignition clip
 * and, a second later, sets off the idle and high notes together; from then on each frame only
 * adjusts their pitch and volume. Gear changes and skids are found by comparing the bike with what
 * was remembered from earlier frames.
 */
#include "game/riding/prototype/bike_sound.hpp"

#include "game/riding/prototype/pro_bike.hpp"

namespace game {
namespace {

constexpr float idle_delay = 1;
/// Below this many km/h nothing skids.
constexpr float skid_speed = 1;
constexpr float slide_stiffness = 0.5f;

}  // namespace

static const Register<BikeSound> registered;

void BikeSound::describe(Reflection<BikeSound>& r) {
  using S = BikeSound;
  r.field("engineStartSound", &S::engineStartSound).field("gearingSound", &S::gearingSound);
  r.field("IdleRPM", &S::IdleRPM).field("highRPM", &S::highRPM).field("skid", &S::skid);
}

AudioSource& BikeSound::main_source() const { return object().require<AudioSource>(); }

void BikeSound::on_start() {
  highRPMAudio = object().add<AudioSource>([&](AudioSource& source) {
    source.loop = true;
    source.clip = highRPM;
    // Silent until a frame sets both from the revs.
    source.pitch = source.volume = 0;
  });
  skidSound = object().add<AudioSource>([&](AudioSource& source) { source.clip = skid; });
  linkToBike = object().get<Pro_Bike>();
  start_engine();
  // Taking over the gear now keeps the first frame from sounding a change that never happened.
  lastGear = linkToBike->CurrentGear;
}

void BikeSound::start_engine() {
  main_source().play_once(engineStartSound);
  start(playEngineWorkSound());
}

Routine BikeSound::playEngineWorkSound() {
  co_await seconds(idle_delay);
  AudioSource& source = main_source();
  source.clip = IdleRPM;
  source.play();
  highRPMAudio->play();
}

void BikeSound::on_frame() {
  const Pro_Bike& bike = *linkToBike;
  // A wheel rolling backwards gives negative revs, hence the absolute value. At 4500 of 9000 the
  // share is 0.5: the idle note plays at pitch 1.5 and volume 0.5, the high one at 0.5 for both.
  const float revs = std::abs(bike.EngineRPM / bike.MaxEngineRPM);
  AudioSource& source = main_source();
  source.pitch = revs + 1;
  source.volume = 1 - revs;
  highRPMAudio->pitch = revs;
  highRPMAudio->volume = revs;

  if (input::key_held(Key::r)) {
    source.stop();
    source.pitch = 1;
    start_engine();
  }
  if (bike.CurrentGear != lastGear) {
    source.play_once(gearingSound);
    lastGear = bike.CurrentGear;
  }

  const bool is_fast = bike.bikeSpeed > skid_speed;
  const bool rear_slides = bike.coll_rearWheel->sideways_stiffness < slide_stiffness;
  follow_skid(rear_slides, is_fast, isSkidingRear);
  const bool front_locks = bike.coll_frontWheel->brake_torque >= bike.frontBrakePower;
  follow_skid(front_locks, is_fast, isSkidingFront);
}

// A tyre starts the skid as it begins to slide, and stops it once it holds again or the bike all but stands.
void BikeSound::follow_skid(bool slides, bool is_fast, bool& is_skiding) {
  // The flag lets play() run once a skid; without it the clip would start over in every frame.
  if (slides && !is_skiding && is_fast) {
    skidSound->play();
    is_skiding = true;
  } else if ((!slides && is_skiding) || !is_fast) {
    skidSound->stop();
    is_skiding = false;
  }
}

}  // namespace game
