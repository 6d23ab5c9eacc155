#pragma once

#include "game/prelude.hpp"

namespace game {

/// The end screen of a test ride in the screen-texture editor: the ride's score and the cash it pays, publishing
/// behind a terms box, sharing the code, and the ways back into the editor or to the menu. Its textures are the
/// children of its own object, found by name.
class Levelcomplete final : public Behaviour {
 public:
  /// The success panel, and the text that shows the published code.
  static inline Ref<Object> publishpopup;
  static inline Ref<ScreenText> publishtext;
  /// 1 once this screen's textures have been fitted; the ways out that leave it behind set it back to 0.
  static inline int i = 0;

  bool TermsAccepted = true;
  bool savedtoServer = false;
  float timebonus = 0;
  float cashtoassign = 0;
  std::string terms_link;  ///< the publishing terms
  Asset<Picture> Publish, NewlevelscoreGui, Editlevel, Select, Deselect;
  Ref<Object> Confirmationpopup, Confirmpopup;

  static void describe(Reflection<Levelcomplete>& r);

  void clickcontrol(Vec2 pos);
  void Leveleditretry();
  void Leveleditreplay();
  void adddelay() {}

  /// 3000 or 1000 for the seconds left, by the length class; nothing for a class outside 1 to 3.
  static std::optional<int> time_bonus(int length_class, int rest_seconds);
  /// Fits the texture from the size it was authored at, so that fitting again changes nothing.
  static void fit_from_authored(ScreenTexture& texture);

 private:
  void on_start() override;
  void on_frame() override;
  void fit_all();
  void show_score();
  void publish();
  void back_to_editor();
  void toggle_terms();
  void slide_away_code();
};

}  // namespace game
