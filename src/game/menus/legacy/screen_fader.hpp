#pragma once

#include "game/prelude.hpp"

namespace game {

/// A black picture over the whole screen that clears when the scene starts and darkens or clears again on request, a
/// fixed step a frame. Beside it runs a fade level of its own, raised and lowered at a speed a second.
class Fading final : public Behaviour {
 public:
  Ref<Image> fader;
  float alphaAdd = 0.01f;  ///< a frame
  bool isSceneChanging = false;
  bool sceneChanged = false;  ///< towards black
  float fadeSpeed = 0.8f;     ///< a second
  float alpha = 1;
  int fadeDir = 1;

  static void describe(Reflection<Fading>& r);

  void FadeIn1();
  void FadeOut1();
  void ResetData();
  float BeginFade(int direction);
  void Fade();

 private:
  void on_start() override;
  void on_frame() override;
  Routine FaderIn(float Time);
  Routine FaderOut(float Time);
  void ResetBool() { sceneChanged = false; }
};

}  // namespace game
