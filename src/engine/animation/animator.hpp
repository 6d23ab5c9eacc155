#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/active_list.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

/// Plays keyed clips on the local transforms of objects. The first clip is the default; the others are entered by a
/// trigger or while an integer parameter has their value. It stands still while inactive.
class Animator final : public Listed<Animator, Component> {
 public:
  struct Key {
    float time = 0;
    Ref<Object> object;
    std::optional<Vec3> at, turn, scale;

    static void describe(Reflection<Key>& r);
  };

  /// A message that the clip sends to the animator's object.
  struct Cue {
    float time = 0;
    std::string send;

    static void describe(Reflection<Cue>& r);
  };

  /// What a clip does not key stays at its pose in the scene.
  struct Clip {
    std::string name;
    std::string trigger;
    std::string parameter;
    int value = 0;
    float length = 0;     ///< at least the time of the last key or cue
    float blend = 0.15f;  ///< seconds over which it takes over from the pose before
    bool loop = false;
    bool smooth = true;  ///< curves through the keys, or straight lines
    std::string then;    ///< the clip that follows; without one the last pose is held
    std::vector<Key> keys;
    std::vector<Cue> cues;

    static void describe(Reflection<Clip>& r);
  };

  std::vector<Clip> clips;
  float speed = 1;
  /// A clip to begin in, and how far into it: the way to pose a snapshot.
  std::string pose;
  float pose_time = 0;

  static void describe(Reflection<Animator>& r);

  void set_integer(std::string_view parameter, int value);
  int integer(std::string_view parameter) const;
  /// Stays set until a clip takes it.
  void set_trigger(const std::string& trigger);
  void play(const std::string& clip);
  /// Back to the start of the default clip, with no parameter or trigger set.
  void rebind();

  void advance(float dt);

 private:
  enum class Part { position, rotation, scale };
  struct Sample {
    float time;
    Vec3 value;
  };
  struct Channel {
    Ref<Object> object;
    Part part;
    Vec3 rest;
    Vec3 shown;
    Vec3 blend_from;
    std::vector<std::vector<Sample>> curves;  // by clip
  };

  void on_loaded() override;
  void add_sample(int clip, const Key& key, Part part, Vec3 value, Vec3 rest);
  std::optional<int> take_wanted_clip();
  void enter(int clip);
  void show();
  static Vec3 value_at(const std::vector<Sample>& curve, float time, const Clip& clip);

  std::vector<Channel> channels_;
  std::map<std::string, int, std::less<>> integers_;
  std::vector<std::string> triggers_;
  int current_ = 0;
  float time_ = 0;
  float blend_left_ = 0;
};

}  // namespace engine
