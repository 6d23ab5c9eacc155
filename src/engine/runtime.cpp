/*
 * Opens the engine's services, runs its frames and puts everything back at the end. The program
 * makes a `Runtime`, enters a scene and then calls `frame` again and again. The state lives in the
 * engine's modules and not in the object, so two runtimes at once would share it.
 */
#include "engine/runtime.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/limb.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_time.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/services/deliveries.hpp"
#include "engine/services/local_ads.hpp"
#include "engine/services/settings.hpp"
#include "engine/services/shelf.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/screen_layer.hpp"
#include "engine/ui/ui.hpp"

namespace engine {

Runtime::Runtime(Options options) {
  scenes::add_list("scenes");
  web::open(std::move(options.web));
  dice() = Random{options.seed};
  settings::open(options.data_folder);
  shelf::open(options.data_folder);
  audio::open(options.sound);
}

/// Leaves the engine as the program found it at its start, for the next runtime of the process.
Runtime::~Runtime() {
  // Objects, pending calls and tweens go first, while the services are still open.
  SceneTree::clear();
  scheduler::clear();
  tweens::clear();
  web::close();
  audio::close();
  settings::close();
  settings::reset();
  shelf::close();
  // Comes after the scene is cleared, because resources still held by objects would count as used.
  resources::drop_all_unused();
  scenes::reset();
  game_time::reset();
  physics::reset();
  input::reset();
  ui::reset();
  gui::reset();
  audio::reset();
  ads::LocalAds::instance().reset();
}

bool Runtime::enter(std::string_view scene) {
  ui::follow_window();
  scenes::load(scene);
  // Makes the change at once instead of at the end of a frame, and tells whether it took place.
  return scenes::change_if_due();
}

void Runtime::enter_first_scene() {
  if (!enter(entry(scenes::names(), 0))) throw std::runtime_error("the first scene cannot be loaded");
}

void Runtime::frame(const std::function<void()>& draw) {
  game_time::begin_frame();
  input::begin_frame();
  web::poll();
  deliveries::run();
  ui::follow_window();
  ui::process_input();

  Behaviour::run_due_starts();
  // Physics steps come before `on_frame`, so that behaviours see this frame's positions.
  physics::run_due_steps();
  Behaviour::run_step(&Behaviour::on_frame);
  scheduler::run_due_calls();
  scheduler::resume_routines();
  tweens::advance();
  Animator::running.for_each([](Animator& animator) { animator.advance(game_time::delta()); });
  // Limbs reach after the animators have advanced, so that they adjust this frame's pose and are
  // not overwritten by it.
  Limb::running.for_each([](Limb& limb) { limb.reach(); });
  Behaviour::run_due_starts();  // so that nothing is seen before it has started
  Behaviour::run_step(&Behaviour::on_late_frame);
  // After `on_late_frame`, so that specks start from where their objects ended up.
  Particles::running.for_each([](Particles& particles) { particles.advance(game_time::delta()); });
  ui::update();
  gui::begin_frame();
  Behaviour::run_step(&Behaviour::on_gui);

  if (draw) draw();

  scheduler::resume_end_of_frame_routines();
  // Doomed objects go only after drawing and the last routines, so that they do not vanish in the
  // middle of the steps above.
  SceneTree::destroy_doomed();
  if (scenes::change_if_due()) {
    // What `on_gui` put there belongs to the scene just left, so the gui's frame starts again.
    gui::begin_frame();
    settings::save();
  }
  audio::advance();
  settings::commit();
  shelf::poll();
}

void Runtime::focus_changed(bool focused) {
  // Releases that happen while another window has the focus may not arrive here, and keys would
  // seem held down. This comes before behaviours are told.
  if (!focused) input::feed::release_all();
  Behaviour::notify_all([&](Behaviour& behaviour) { behaviour.on_app_paused(!focused); });
}

}  // namespace engine
