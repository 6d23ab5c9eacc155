#pragma once

#include "game/prelude.hpp"

namespace game {

/// Adapts a layout that an orthographic camera sees to the screen's shape, once, when it is created.
class UIResolutionSet final : public Behaviour {
 public:
  enum class TransformProperty { POSITION, ROTATION, SCALE };
  enum class Direction { X, Y, Z, XY, YZ, XZ, XYZ };

  /// Its value along `direction` is multiplied by `Multiplier` - `Multiply`.
  struct ObjectCustom {
    Ref<Object> MainObject;
    TransformProperty transformPropery = TransformProperty::POSITION;
    Direction direction = Direction::X;
    float Multiply = 0;

    static void describe(Reflection<ObjectCustom>& r);
  };

  /// The screen's aspect ratio over the authored one, as of the latest instance; 0 before the first.
  static inline float Multiplier = 0;
  static inline bool isDefaultResolution = false;

  Ref<Camera> UICamera;
  Vec2 DefaultRes{1280, 720};
  std::vector<ObjectCustom> UIObjects;
  float defaultAspectRatio = 0, currentAspectRatio = 0;

  static void describe(Reflection<UIResolutionSet>& r);
  static float newPosX(float posX) { return Multiplier * posX; }
  static float newScaleValue(float scaleValue) { return Multiplier * scaleValue; }

  static void checkResolution(const ObjectCustom& objectCustom) {
    adjust(objectCustom, objectCustom.transformPropery, {});
  }
  // Without an axis these take the entry's own direction. A direction of several axes is no axis, and changes nothing.
  static void checkPosition(const ObjectCustom& entry, std::optional<Direction> axis = {}) {
    adjust(entry, TransformProperty::POSITION, axis);
  }
  static void checkRotation(const ObjectCustom& entry, std::optional<Direction> axis = {}) {
    adjust(entry, TransformProperty::ROTATION, axis);
  }
  static void checkScale(const ObjectCustom& entry, std::optional<Direction> axis = {}) {
    adjust(entry, TransformProperty::SCALE, axis);
  }
  static Vec3 checkPosition(Vec3 position) { return position; }
  static Vec3 checkScale(Vec3 scale) { return scale * Vec3{Multiplier, Multiplier, 1}; }

 private:
  void on_create() override;
  static void adjust(const ObjectCustom& entry, TransformProperty property, std::optional<Direction> axis);
};

/// Shifts, and perhaps scales, its object by the aspect multiplier when it starts.
class adjustToScreen final : public Behaviour {
 public:
  bool ShouldScale = false;  ///< in x
  bool scalexy = false;

  static void describe(Reflection<adjustToScreen>& r);

 private:
  void on_start() override;
};

}  // namespace game
