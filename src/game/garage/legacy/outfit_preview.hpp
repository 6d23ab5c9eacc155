#pragma once

#include "game/prelude.hpp"

namespace game {

/// Dresses the legacy rider in the garage's items: the helmet on its own object, the jersey and the pants on theirs.
/// The Change steps wear what is chosen, the View steps what is looked at.
class Helmetchange final : public Behaviour {
 public:
  /// The helmet's object, when it is not this one.
  Ref<Object> Helmet;
  Ref<Object> Jersey;
  Ref<Object> Paint;

  static void describe(Reflection<Helmetchange>& r);

  void Changehelmettexture();
  void Changejersytexture();
  void Changepainttexture();
  void Changepacktexture();
  void Viewhelmettexture();
  void Viewjersytexture();
  void Viewpainttexture();
  void Viewpacktexture();
  /// What a legacy level does when it starts: the pack, then each other item chosen beyond the first.
  void Wearchosen();

 private:
  void wear_helmet(int number);
  void wear_jersey(int number);
  void wear_pants(int number);
};

/// A textured part of the legacy bike, known by its material. It wears the chosen bike when it starts, and the
/// viewed one 0.75 s after the garage asks.
class biketexturechange final : public Behaviour {
 public:
  static inline bool isbikeclicked = false;

  static void describe(Reflection<biketexturechange>& r);
  void changebiketexture();
  void False();
  /// The texture of that bike for a material, or none when the material is not a bike part's.
  static std::string texture_path(std::string_view material, int bike);

 private:
  void on_start() override;
  void on_frame() override;
  void wear(int bike);
};

}  // namespace game
