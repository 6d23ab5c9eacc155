/*
 * Runs a showroom in which vehicles slide between three places, and a camera that circles it.
 * currentMaterial is the vehicle in view; Next, Previous and SetValue change it, then pass it to
 * CharacterToBuy for the price and buttons and to choose, which saves it as the current choice.
 * isBuy holds ownership while the page lives: on_start merges the manager's list into it, and
 * BuyPlayer writes it back. CameraRotate shares no state with the showroom and takes its turn from
 * touches or an idle drift.
 */
#include "game/garage/template/vehicle_selection.hpp"

#include "game/foundation/storage/data_manager.hpp"

namespace game {
namespace {

constexpr float slide_time = 1.5f, jump_time = 0.75f, bar_time = 1;
constexpr float drag_limit = 2, drag_rate = 3, idle_share = 0.02f;

using Specs = std::array<float, 4>;
constexpr std::array<Specs, 7> specs{{{0.44f, 0.66f, 0.55f, 0.65f},
                                      {0.55f, 0.77f, 0.66f, 0.75f},
                                      {0.66f, 0.88f, 0.77f, 0.85f},
                                      {0.77f, 0.95f, 0.55f, 0.95f},
                                      {0.72f, 0.65f, 0.45f, 0.88f},
                                      {0.54f, 0.45f, 0.95f, 0.88f},
                                      {0.99f, 0.92f, 0.97f, 0.88f}}};
/// Vehicles up to this one show the same middling specs, at once.
constexpr int last_plain_specs = 11;
constexpr float plain_spec = 0.77f;

void fill_to(const Ref<Image>& bar, float value, float time) {
  if (!bar) return;
  // An earlier fill still running would keep writing to the bar, so it is stopped before either
  // way of setting it. The new one starts from the fill on show, not from zero.
  stop_tweens(bar->object());
  if (time == 0) {
    bar->fill = value;
    return;
  }
  tween_value(bar->object(), bar->fill, value, [bar](float fill) { bar->fill = fill; }, {.time = time});
}

}  // namespace

static const Register<PlayerSelection, CameraRotate> registered;

void PlayerSelection::describe(Reflection<PlayerSelection>& r) {
  using P = PlayerSelection;
  r.field("_Player", &P::_Player).field("cam", &P::cam).field("currentMaterial", &P::currentMaterial);
  r.field("PlayButton", &P::PlayButton).field("CharacterPrice", &P::CharacterPrice).field("PriceText", &P::PriceText);
  r.field("isBuy", &P::isBuy).field("OutLeft", &P::OutLeft).field("Inner", &P::Inner).field("OutRight", &P::OutRight);
  r.field("Bar1", &P::Bar1).field("Bar2", &P::Bar2).field("Bar3", &P::Bar3).field("Bar4", &P::Bar4);
  r.field("BuyPanel", &P::BuyPanel).field("buyLock", &P::buyLock).field("UnsufficientBalance", &P::UnsufficientBalance);
  r.field("Nex", &P::Nex).field("Pre", &P::Pre).field("Earning", &P::Earning);
  r.action("Next", &P::Next).action("Previous", &P::Previous).action("SetValue", &P::SetValue);
  r.action("BuyPlayer", &P::BuyPlayer).action("NotEnoughBalance", &P::NotEnoughBalance);
  r.action("SpecsPannelShow", &P::SpecsPannelShow).action("CharacterToBuy", &P::CharacterToBuy);
  r.action("StartIdle", &P::StartIdle).action("StartTrot", &P::StartTrot);
  r.action("reAnimateTopBar", &P::reAnimateTopBar).action("Play", &P::Play);
  r.action("PauseSpline", &P::PauseSpline).action("KeepRotating", &P::KeepRotating);
}

void PlayerSelection::on_create() {
  if (!instance) instance = this;
  if (cam) cam->set_rotation({});
}

void PlayerSelection::on_enable() { show_coins(); }

void PlayerSelection::show_coins() const {
  if (Earning) Earning->set_text(std::to_string(settings::get_int(_DataManager::COINS_PREFS)));
}

// A stored list shorter than the showroom keeps the scene's flags for the vehicles it lacks.
void PlayerSelection::on_start() {
  SpecsPannelShow();
  settings::set_int(_DataManager::_currentCarNoPrefKey, 0);
  settings::save();
  const std::vector<bool> stored =
      _DataManager::Instance ? _DataManager::Instance->currentPlayer.get() : std::vector<bool>{};
  // An empty list leaves isBuy as the scene set it. Otherwise stored values win: {1, 1} stored
  // over flags {1, 0, 0, 1} gives {1, 1, 0, 1}.
  if (!stored.empty()) {
    std::vector<int> owned(stored.begin(), stored.end());
    for (size_t i = owned.size(); i < isBuy.size(); ++i) owned.push_back(isBuy[i]);
    isBuy = std::move(owned);
  }
  if (owns(currentMaterial)) {
    if (PriceText) PriceText->set_text("OWNED");
    if (BuyPanel) BuyPanel->hide();
    if (buyLock) buyLock->hide();
  }
  // The move to OutLeft takes no time and comes first, so the slide to the middle begins there
  // rather than where the scene left the vehicle.
  move_vehicle(currentMaterial, OutLeft, 0);
  move_vehicle(currentMaterial, Inner, slide_time);
}

void PlayerSelection::move_vehicle(int index, const Ref<Object>& place, float time) const {
  const Ref<Object> vehicle = entry(_Player, index);
  if (vehicle && place) move_to(*vehicle, {.xyz = place->position(), .time = time});
}

void PlayerSelection::choose(int index) const {
  settings::set_int(_DataManager::_currentCarNoPrefKey, index);
  settings::save();
  log::debug("car pref Selected : {}", settings::get_int(_DataManager::_currentCarNoPrefKey));
}

void PlayerSelection::Next() {
  // On the last vehicle the call only disables the button: with 5 vehicles, the press that reaches
  // index 4 leaves Nex enabled and the one after disables it.
  if (currentMaterial >= count_of(_Player) - 1) {
    if (Nex) Nex->set_interactable(false);
    return;
  }
  // Sent off while currentMaterial still names it; after the increment the same calls act on the
  // newcomer, which enters from OutLeft.
  move_vehicle(currentMaterial, OutRight, slide_time);
  if (Nex) Nex->set_interactable(true);
  currentMaterial += 1;
  move_vehicle(currentMaterial, OutLeft, 0);
  move_vehicle(currentMaterial, Inner, slide_time);
  if (const Ref<Object> vehicle = entry(_Player, currentMaterial)) vehicle->show();
  CharacterToBuy(currentMaterial);
  choose(currentMaterial);
  SpecsPannelShow();
  if (Pre) Pre->set_interactable(true);
}

void PlayerSelection::Previous() {
  if (Nex) Nex->set_interactable(true);
  if (currentMaterial <= 0) {
    if (Pre) Pre->set_interactable(false);
    return;
  }
  if (Pre) Pre->set_interactable(true);
  // Going back, the old vehicle leaves towards OutLeft, the same place from which the new one
  // comes in.
  move_vehicle(currentMaterial, OutLeft, slide_time);
  currentMaterial -= 1;
  if (const Ref<Object> vehicle = entry(_Player, currentMaterial)) vehicle->show();
  move_vehicle(currentMaterial, OutLeft, 0);
  move_vehicle(currentMaterial, Inner, slide_time);
  CharacterToBuy(currentMaterial);
  choose(currentMaterial);
  SpecsPannelShow();
}

void PlayerSelection::SetValue(int CarVal) {
  // Every vehicle is given a move, so the one in view before needs no tracking; those not chosen
  // gather at OutLeft.
  for (int i = 0; i < count_of(_Player); ++i) move_vehicle(i, i == CarVal ? Inner : OutLeft, jump_time);
  currentMaterial = CarVal;
  CharacterToBuy(currentMaterial);
  choose(currentMaterial);
}

// The balance shown follows a purchase.
void PlayerSelection::BuyPlayer() {
  if (owns(currentMaterial) || !has_index(isBuy, currentMaterial)) return;
  const int price = entry(CharacterPrice, currentMaterial);
  const int coins = settings::get_int(_DataManager::COINS_PREFS);
  if (coins < price) {
    if (UnsufficientBalance) UnsufficientBalance->show();
    return;
  }
  // The flag is set before CharacterToBuy, which reads it to swap the price for the play button.
  // Exactly the price is enough: 500 coins for a price of 500 leave 0.
  isBuy[currentMaterial] = 1;
  if (_DataManager::Instance) _DataManager::Instance->currentPlayer = std::vector<bool>(isBuy.begin(), isBuy.end());
  settings::set_int(_DataManager::COINS_PREFS, coins - price);
  log::debug("Owned By User");
  CharacterToBuy(currentMaterial);
  show_coins();
}

void PlayerSelection::NotEnoughBalance() {
  if (UnsufficientBalance) UnsufficientBalance->hide();
}

void PlayerSelection::SpecsPannelShow() {
  const std::array bars{Bar1, Bar2, Bar3, Bar4};
  // Vehicles 0 to 6 have their own row and animate over a second, 7 to 11 jump to 0.77, and from
  // 12 on the bars keep what they last showed.
  if (has_index(specs, currentMaterial)) {
    for (size_t i = 0; i < bars.size(); ++i) fill_to(bars[i], specs[currentMaterial][i], bar_time);
  } else if (currentMaterial >= count_of(specs) && currentMaterial <= last_plain_specs) {
    for (const Ref<Image>& bar : bars) fill_to(bar, plain_spec, 0);
  }
}

void PlayerSelection::CharacterToBuy(int index) {
  const bool owned = owns(index);
  if (PlayButton) PlayButton->object().set_active(owned);
  if (PriceText) PriceText->set_text(owned ? "Owned" : std::to_string(entry(CharacterPrice, currentMaterial)));
  if (BuyPanel) BuyPanel->set_active(!owned);
  if (buyLock) buyLock->set_active(!owned);
}

void PlayerSelection::fire(const std::string& trigger) const {
  const Ref<Object> vehicle = entry(_Player, currentMaterial);
  if (Animator* animator = vehicle ? vehicle->get_below<Animator>() : nullptr) animator->set_trigger(trigger);
}

void CameraRotate::describe(Reflection<CameraRotate>& r) {
  r.field("cameraRotateSpeed", &CameraRotate::cameraRotateSpeed).field("simplerotate", &CameraRotate::simplerotate);
  r.field("vehicleRoot", &CameraRotate::vehicleRoot).field("IsRotate", &CameraRotate::IsRotate);
}

void CameraRotate::on_create() {
  if (!instance) instance = this;
}

void CameraRotate::on_frame() {
  const std::span<const Touch> touches = input::touches();
  const float share = std::min(game_time::delta() * drag_rate, 1.f);
  if (touches.size() == 1) {
    if (touches[0].phase == Touch::Phase::moved) {
      // At the default speed of 5, a move of 8 is cut to 2 and aims at 10 degrees; a 0.02 s frame
      // takes 0.06 of the way, so x goes from 0 to 0.6.
      const float aim = std::clamp(touches[0].delta.x, -drag_limit, drag_limit) * cameraRotateSpeed;
      x = lerp(x, aim, share);
    }
  } else if (IsRotate) {
    // Any number of touches but one lands here, so two fingers drift just as none do. At the
    // default 5 the aim is 0.1 degrees a frame. A single finger held still leaves x alone, and the
    // turn goes on at that rate.
    x = lerp(x, simplerotate * idle_share, share);
  }
  if (!vehicleRoot) return;
  const Vec3 centre = vehicleRoot->position();
  const Quat turn = turn_about(y_axis, x);
  // Position and rotation take the same turn about the root, so the camera keeps its distance and
  // its view of the vehicle.
  object().set_position(centre + turn * (object().position() - centre));
  object().set_rotation(turn * object().rotation());
}

}  // namespace game
