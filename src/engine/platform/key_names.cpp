/*
 * Translates SDL's keys into the game's own, from key codes in events and from names in text.
 * `key_named` first finds an SDL key code for the name and then goes through `key_of`, so both
 * ways share one table and give nothing for keys outside it.
 */
#include "engine/platform/key_names.hpp"

#include <SDL.h>

#include <map>

namespace engine {

std::optional<Key> key_of(int sdl_keycode) {
  static const std::map<SDL_Keycode, Key> keys{{SDLK_UP, Key::up},
                                               {SDLK_DOWN, Key::down},
                                               {SDLK_LEFT, Key::left},
                                               {SDLK_RIGHT, Key::right},
                                               {SDLK_ESCAPE, Key::escape},
                                               {SDLK_AC_BACK, Key::escape},
                                               {SDLK_SPACE, Key::space},
                                               {SDLK_RETURN, Key::enter},
                                               {SDLK_KP_ENTER, Key::enter},
                                               {SDLK_TAB, Key::tab},
                                               {SDLK_BACKSPACE, Key::backspace},
                                               {SDLK_LCTRL, Key::left_ctrl},
                                               {SDLK_RCTRL, Key::right_ctrl},
                                               {SDLK_LSHIFT, Key::left_shift},
                                               {SDLK_RSHIFT, Key::right_shift}};
  // Letters are reckoned by distance, so `Key` must list a to z in one unbroken run: `SDLK_d` lies
  // 3 past `SDLK_a` and gives `Key::a` + 3.
  if (sdl_keycode >= SDLK_a && sdl_keycode <= SDLK_z)
    return static_cast<Key>(static_cast<int>(Key::a) + sdl_keycode - SDLK_a);
  const auto found = keys.find(sdl_keycode);
  return found == keys.end() ? std::nullopt : std::optional{found->second};
}

std::optional<Key> key_named(const std::string& name) {
  // Without a window SDL has no key map, so long names go by their scan code.
  const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
  if (name.size() != 1 && scancode == SDL_SCANCODE_UNKNOWN)
    throw std::runtime_error("there is no key \"" + name + "\"");
  // These keys have characters as key codes, whereas the macro below builds codes from scan codes,
  // as the arrows have. It would give Escape a code that `key_of` does not know.
  static const std::map<SDL_Scancode, SDL_Keycode> with_letters{{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
                                                                {SDL_SCANCODE_SPACE, SDLK_SPACE},
                                                                {SDL_SCANCODE_RETURN, SDLK_RETURN},
                                                                {SDL_SCANCODE_TAB, SDLK_TAB},
                                                                {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE}};
  // A single character is looked up as a character, and SDL takes "S" and "s" alike. One that fits
  // no key gives nothing instead of throwing.
  if (name.size() == 1) return key_of(SDL_GetKeyFromName(name.c_str()));
  return key_of(with_letters.contains(scancode) ? with_letters.at(scancode) : SDL_SCANCODE_TO_KEYCODE(scancode));
}

}  // namespace engine
