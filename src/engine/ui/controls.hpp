#pragma once

#include <optional>

#include "engine/core/event.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/calls.hpp"
#include "engine/ui/graphics.hpp"

namespace engine {

/// Takes the touches that land on its widget, or on a blocking graphic below it.
class Control : public Listed<Control, Component> {
 public:
  /// A control that is not interactable is greyed, and swallows touches.
  bool interactable = true;
  /// For one of a row of choices: while it is not interactable it shows this, and is not greyed.
  Ref<Object> chosen_mark;

  static void describe(Reflection<Control>& r);
  void set_interactable(bool on) { interactable = on; }
  /// Drawn pushed in.
  virtual bool looks_pressed() const { return false; }
  /// What it is bound to, as "Class.Method(argument)".
  virtual std::vector<std::string> bindings() const { return {}; }

  // For the UI's input phase.
  virtual void touch_began(const Touch&) {}
  virtual void touch_held(const Touch&) {}
  /// `on_control` is false when the finger lifted elsewhere, or the touch was taken away.
  virtual void touch_ended(bool /*on_control*/) {}
  /// Once a frame, after the touches.
  virtual void update() {}
};

class Button : public Control {
 public:
  Calls tap;  ///< pressed and released on it
  Calls press;
  Calls release;  ///< follows every press, however the touch ends
  Calls hold;     ///< each frame while it is down
  bool sinks = true;

  static void describe(Reflection<Button>& r);
  /// Raised for each tap of any button, before its calls.
  static Event<Button&> tapped;

  bool looks_pressed() const override { return sinks && fingers_ > 0; }
  std::vector<std::string> bindings() const override;
  void touch_began(const Touch&) override;
  void touch_held(const Touch&) override { hold.run(); }
  void touch_ended(bool on_control) override;

 protected:
  virtual void on_tap() { tap.run(); }

 private:
  int fingers_ = 0;
};

class Toggle final : public Button {
 public:
  Ref<Object> on_mark, off_mark;
  Calls changed;

  static void describe(Reflection<Toggle>& r);
  bool is_on() const { return on_; }
  /// Runs `changed` when that is a change.
  void set_on(bool on);
  std::vector<std::string> bindings() const override { return changed.descriptions(); }

 private:
  void on_create() override { show_marks(); }
  void on_tap() override { set_on(!on_); }
  void show_marks() const;

  bool on_ = false;
};

/// Also a scroll bar. The lowest value is at the left, or at the top.
class Slider final : public Control {
 public:
  Vec2 range{0, 1};
  bool vertical = false;
  Ref<Widget> handle;
  Ref<Graphic> filling;
  Calls changed;

  static void describe(Reflection<Slider>& r);
  float value() const { return value_; }
  /// Runs `changed` when that is a change.
  void set_value(float value);
  std::vector<std::string> bindings() const override { return changed.descriptions(); }
  void touch_began(const Touch& touch) override { touch_held(touch); }
  void touch_held(const Touch& touch) override;
  void update() override;

 private:
  /// Where the handle's middle is at the lowest and the highest value.
  std::pair<Vec2, Vec2> track() const;

  float value_ = 0;
};

/// Lets `content` be dragged, flung and wheeled past its widget, which wants a `Mask`. A drag that starts on a
/// button inside it scrolls too.
/// Scrolls `content` by drags, the wheel or `bar`. Moving the content from elsewhere scrolls the list to it.
class ScrollList final : public Control {
 public:
  Ref<Widget> content;
  Ref<Slider> bar;
  bool vertical = true;

  static void describe(Reflection<ScrollList>& r);
  void touch_began(const Touch&) override;
  void touch_held(const Touch& touch) override;
  void touch_ended(bool) override { dragged_ = false; }
  void update() override;

 private:
  void on_enable() override;

  float scrolled_ = 0;
  float speed_ = 0;  // units a frame
  float bar_value_ = 0;
  std::optional<float> placed_;  // where the content was when the list last saw it, along its axis
  bool dragged_ = false;
};

/// Takes typing after a tap, until Enter or a tap elsewhere.
class TextField final : public Control {
 public:
  std::string text;
  Ref<Text> label;
  Ref<Object> placeholder;
  int limit = 32;
  bool digits_only = false;
  Calls changed, submitted;

  static void describe(Reflection<TextField>& r);
  void touch_began(const Touch&) override { focused_ = true; }
  void update() override;

 private:
  void on_disable() override { focused_ = false; }

  bool focused_ = false;
};

/// `text` after this frame's typing and backspace.
std::string after_typing(std::string text, int limit, bool digits_only = false);

}  // namespace engine
