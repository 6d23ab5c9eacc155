#pragma once

#include "game/prelude.hpp"

// Small classes that no road of the game leads through: scenes may still hold them, and they do what they always did.
namespace game {

/// Prints 55 when it starts.
class dummyClass final : public Behaviour {
 public:
  static std::int64_t FindDifference(int nr1, int nr2);

 private:
  void on_start() override;
};

// These do nothing; the fields of some are kept for the scenes that set them.
class groundhit final : public Behaviour {};
class AndroidAgent final : public Behaviour {};
class ReloadThisScene final : public Behaviour {};
class ScenarioTrigger final : public Behaviour {};
class rotateImage final : public Behaviour {};

class Cardrifting final : public Behaviour {
 public:
  std::vector<Ref<Object>> Movepoints;
  float Timetodrift = 5;

  static void describe(Reflection<Cardrifting>& r);
};

class scaleThisTimed final : public Behaviour {
 public:
  Vec3 scale{1};
  float delayBeforeBegin = 0, scaleUpTime = 0, remainScaled = 0, scaleDownTime = 0;

  static void describe(Reflection<scaleThisTimed>& r);
};

/// A marker for a view of the scene being edited, which the running game never draws.
class Gizmo final : public Behaviour {
 public:
  struct Marker {
    bool is_sphere;  ///< else a wire cube
    Colour colour;
    float size;  ///< the sphere's radius, or the cube's edge
  };
  Marker marker() const;
};

/// Tells the number of the "Level" object under the pointer at each press.
class Gotolevel final : public Behaviour {
 public:
  Ref<Camera> Cam;

  static void describe(Reflection<Gotolevel>& r) { r.field("Cam", &Gotolevel::Cam); }
  /// The number after the name's first five characters of a name with "Level" in it.
  static std::optional<int> level_in(std::string_view name);

 private:
  void on_frame() override;
};

/// On "helmet", a touch of its trigger enters the test bike's scene; on "resetbtn", a click starts the scene again.
class ButtonClick final : public Behaviour {
 public:
  static void describe(Reflection<ButtonClick>& r);
  void MoveForword() { log::debug("on button Press..."); }

 private:
  void on_trigger_enter_3d(Collider3D& other) override;
  void on_press() override;
};

/// Notes which wheel of the bike touches it. The front flag lasts a frame; the rear one stays.
class CollisionTester2D final : public Behaviour {
 public:
  static inline bool front_collided = false, rear_collided = false;

 private:
  void on_collision_enter(const Collision2D& collision) override { on_collision_stay(collision); }
  void on_collision_stay(const Collision2D& collision) override;
  void on_frame() override { front_collided = false; }
};

/// Samples the height of the 2D ground along the line from `start` towards `end`.
class PolyGenerator final : public Behaviour {
 public:
  Ref<Object> start, end;
  float precesion = 0.5f;
  std::vector<Vec3> points;

  static void describe(Reflection<PolyGenerator>& r);

 private:
  void on_frame() override;
};

/// Sends its walker to the goal when it starts.
class Horsetarget final : public Behaviour {
 public:
  Ref<Object> goal;
  float speed = 3.5f;  ///< units a second
  std::optional<Vec3> destination;

  static void describe(Reflection<Horsetarget>& r);

 private:
  void on_start() override;
  void on_frame() override;
};

/// A texture button that does nothing when pressed.
class selectingWorld final : public Behaviour {
 public:
  Asset<Picture> btnTexture;

  static void describe(Reflection<selectingWorld>& r) { r.field("btnTexture", &selectingWorld::btnTexture); }

 private:
  void on_gui() override;
};

class startRider final : public Behaviour {
 public:
  Ref<Object> HopeOn;

  static void describe(Reflection<startRider>& r);
  void RideHorse();

 private:
  Routine GoRide();
};

/// Names what enters its trigger, and the top of that.
class stopTrigger final : public Behaviour {
  void on_trigger_enter_3d(Collider3D& other) override;
};

/// Prints its text without blanks when it starts.
class trimspace final : public Behaviour {
 public:
  std::string Str1 = "I am legend";

  static void describe(Reflection<trimspace>& r) { r.field("Str1", &trimspace::Str1); }
  static std::string without_blanks(std::string text);

 private:
  void on_start() override;
};

struct BaseObj {
  std::string name;
  int xx = 0, yy = 0, zz = 0;
};

class DruskCustomEvent final : public Behaviour {
 public:
  using CustomEvent = Event<Ref<Object>>;
  static inline CustomEvent onSomeBodyMoving;

  static void tellIamMoving(const Ref<Object>& gmm) { onSomeBodyMoving.raise(gmm); }
};

/// What a fighter of some game was to have; nothing derives from it.
class Character : public Behaviour {
 public:
  float max_health = 0, current_health = 0;

  virtual float Max_Health() const = 0;
  virtual void Max_Health(float value) = 0;
  virtual float Current_Health() const = 0;
  virtual void Current_Health(float value) = 0;
  virtual void Damage(float damageAmount) = 0;
  virtual void Shoot() = 0;
  virtual void Update_Ammo() = 0;
  virtual void Death() = 0;
  virtual float Get_Current_Health() = 0;
};

/// Lets every touch through the graphics of its element to what lies behind.
class GraphicIgnoreRaycast final : public Behaviour {
 public:
  static bool IsRaycastLocationValid(Vec2 /*screenPoint*/, const Camera* /*eventCamera*/) { return false; }

 private:
  void on_enable() override;
};

}  // namespace game
