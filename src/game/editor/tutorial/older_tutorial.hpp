#pragma once

#include "game/foundation/flow/page_entrance.hpp"

namespace game {

/// The tutorial of the screen-texture editor. While it runs it gates the palette, the handle and the zoom.
class TutorialCheck final : public Behaviour {
 public:
  static constexpr std::array<std::string_view, 3> ObjecttoSelect{"Curve90", "One4CircleSmall", "BoxBiglThin"};

  static inline Ref<TutorialCheck> mee;
  /// Ends with the tutorial's scene.
  static inline bool inTutorialMoode = false;
  static inline int HelpCount = 0;
  static inline float Deadpoint = -6;

  Ref<ScreenTexture> helpArrow, MainPopUp;
  std::vector<Asset<Picture>> allTextures, Arrowdirection;
  Group planess;

  static void describe(Reflection<TutorialCheck>& r);

  static TutorialCheck* running() { return inTutorialMoode ? mee.get() : nullptr; }
  static bool forbids_zoom() { return inTutorialMoode && HelpCount < zoom; }
  /// The piece that it has asked for stays selected, wherever the player presses.
  static bool holds_selection() { return inTutorialMoode && (HelpCount == move_first || HelpCount == move_second); }
  static bool allows_drag();

  // What the player has done.
  bool accepts_piece(std::string_view name);
  void handle_released(const Object& handle);
  void view_dragged();
  void zoomed_in();
  void hide_arrow() { helpArrow->set_enabled(false); }

 private:
  /// What it asks for; the value of `HelpCount`.
  enum Step { place_first, move_first, let_go, swipe, place_second, move_second, remove_second, zoom = 9 };

  void on_start() override;
  void on_frame() override;
  void on_destroy() override { inTutorialMoode = false; }
  void go_to(int step);
  void swipedit();
  void point_at(Vec2 place, std::optional<int> picture = {});
  void show_plane(int index, bool shown);
};

}  // namespace game
