#pragma once

#include "game/prelude.hpp"

// Screen textures are authored for a screen 1280 pixels wide, and are fitted once to the real width. Their height
// follows the width too. Fitting twice scales twice.
namespace game {

/// The ratios by which a texture is fitted: its width becomes W / `ydashval` and its height W / `zval`.
struct FittingRatios {
  float xval = 0, xdashval = 0, ydashval = 0, zval = 0;

  void xfun(float buttonwidth, float buttonheight) { xval = buttonwidth / buttonheight; }
  void xdashfun(float buttonwidth, float pageres, float minscreen) { xdashval = buttonwidth * minscreen / pageres; }
  void ydashfun(float minscreen, float xdash) { ydashval = minscreen / xdash; }
  void zfun() { zval = xval * ydashval; }
  void buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen);

  /// Sets the texture's `pivot` on its point. A texture without a width or a height keeps its inset.
  void fit(ScreenTexture& texture, float minscreen, Anchor pivot);
  /// As `fit`, centred; but a texture tagged "bg" fills the screen.
  void fit_on_page(ScreenTexture& texture);
};

/// Gives `Owner` one class-level set of ratios, which each calculation overwrites.
template <class Owner>
class SharedFitting {
 protected:
  static inline FittingRatios ratios;

 public:
  static inline float &xval = ratios.xval, &xdashval = ratios.xdashval, &ydashval = ratios.ydashval,
                      &zval = ratios.zval;

  static void xfun(float buttonwidth, float buttonheight) { ratios.xfun(buttonwidth, buttonheight); }
  static void xdashfun(float buttonwidth, float pageres, float minscreen) {
    ratios.xdashfun(buttonwidth, pageres, minscreen);
  }
  static void ydashfun(float minscreen, float xdash) { ratios.ydashfun(minscreen, xdash); }
  static void zfun() { ratios.zfun(); }
};

class Guitexscale : public SharedFitting<Guitexscale> {
 public:
  static void buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen) {
    ratios.buttoncalculations(buttonwidth, buttonheight, pageres, minscreen);
  }
  /// With its bottom left corner on its point.
  static void fit(ScreenTexture& texture);
  /// The textures of the object's children.
  static void fit_children(const Object& parent);
};

class GUIItils : public SharedFitting<GUIItils> {
 public:
  static inline float buttonwidth = 0, buttonheight = 0, pageres = 0, minscreen = 0;

  /// Fits the texture of the active object with that name, its bottom left corner on its point.
  static Ref<ScreenTexture> FindAndFit(std::string_view buttonName);
};

/// Fits its own texture, under a name made unique by its parent's.
class fittext final : public Behaviour {
 public:
  Ref<ScreenTexture> aa;

 private:
  void on_start() override;
};

/// Fits every active texture below it, as a page.
class FixItFit final : public Behaviour, public FittingRatios {
 public:
  Ref<Object> verticalslider;
  std::vector<Ref<ScreenTexture>> verticaltextures, allscreens;

  static void describe(Reflection<FixItFit>& r);
  void resolutionIndependent();

 private:
  void on_start() override;
};

/// Fits the textures of the children of "Controls".
class Scalecontrols final : public Behaviour {
  void on_start() override;
};

/// Only marks an object.
class Scalingbuttons final : public Behaviour {};

}  // namespace game
