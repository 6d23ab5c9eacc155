#pragma once

#include "game/prelude.hpp"

namespace game {

/// A line that fades in, and out again, when it is asked to.
class InfoText final : public Behaviour {
 public:
  static inline Ref<InfoText> obj;

  Vec3 pos;

  static void describe(Reflection<InfoText>& r);
  void ShowText();
  void Showw();
  void Hidee();
  void ResetVal();

 private:
  void on_start() override;
  void put_at_height(float y);
};

/// Slides a UI element in each time it is shown.
class MoveEffectHandler final : public Behaviour {
 public:
  enum class eMOVE_MODE { Up, Down, Left, Right };

  eMOVE_MODE _moveMode = eMOVE_MODE::Up;  ///< the side that it comes from
  float moveTime = 0, moveDelay = 0;
  float defaultValue = 1000;

  static void describe(Reflection<MoveEffectHandler>& r);

 private:
  void on_enable() override;

  std::optional<Vec3> _InitialPosition;
};

/// Keeps `activateThis` and all below it active once `delay` has passed.
class activateWithDelay final : public Behaviour {
 public:
  Ref<Object> activateThis;
  float delay = 2;
  float delayTime = 0;

  static void describe(Reflection<activateWithDelay>& r);

 private:
  void on_frame() override;
};

}  // namespace game
