/*
 * Serves named numbers from one element, loaded on first use and then changed in memory only.
 */
#include "engine/services/remote_settings.hpp"

#include "engine/scene/markup.hpp"

namespace engine::remote_settings {
namespace {

Element& values() {
  static Element loaded = [] {
    const Asset<Element> file = markup::load("remote_settings");
    // Without the resource it starts empty, so names read as 0 until set.
    return file ? *file : Element{};
  }();
  return loaded;
}

}  // namespace

int get_int(const std::string& name) { return values().get(name, 0); }
void set_int(const std::string& name, int value) { values().set(name, to_text(value)); }

}  // namespace engine::remote_settings
