#pragma once

#include "game/prelude.hpp"

namespace game {

/// What writing a stored value does besides.
enum class Write {
  plain,
  saved,
  saved_if_greater,  ///< a lower or equal value is not written at all
};

/// One stored key that reads and assigns like a variable: an int, a float, a text, or a flag kept as an int.
template <class T>
class Stored {
 public:
  Stored(std::string_view key, T fallback = {}, Write manner = Write::plain)
      : key_(key), fallback_(std::move(fallback)), manner_(manner) {}
  Stored(const Stored&) = delete;

  T get() const {
    if constexpr (std::is_same_v<T, std::string>) return settings::get_string(key_, fallback_);
    if constexpr (std::is_same_v<T, float>) return settings::get_float(key_, fallback_);
    if constexpr (std::is_integral_v<T>) return static_cast<T>(settings::get_int(key_, fallback_));
  }
  operator T() const { return get(); }

  Stored& operator=(const T& value) {
    if (manner_ == Write::saved_if_greater && value <= get()) return *this;
    if constexpr (std::is_same_v<T, std::string>) settings::set_string(key_, value);
    if constexpr (std::is_same_v<T, float>) settings::set_float(key_, value);
    if constexpr (std::is_integral_v<T>) settings::set_int(key_, value);
    if (manner_ != Write::plain) settings::save();
    return *this;
  }
  Stored& operator+=(int amount) requires std::is_same_v<T, int> { return *this = saturating_add(get(), amount); }

 private:
  std::string_view key_;
  T fallback_;
  Write manner_;
};

/// A list of flags, kept as a count and one int for each.
class StoredFlags {
 public:
  explicit StoredFlags(std::string_view key) : key_(key) {}
  StoredFlags(const StoredFlags&) = delete;

  /// A negative or absurd count reads as no flags.
  std::vector<bool> get() const;
  operator std::vector<bool>() const { return get(); }
  StoredFlags& operator=(const std::vector<bool>& flags);

 private:
  std::string count_key() const { return fmt::format("FlagCount_{}", key_); }
  std::string flag_key(int index) const { return fmt::format("Flag_{}{}", key_, index); }

  std::string_view key_;
};

}  // namespace game
