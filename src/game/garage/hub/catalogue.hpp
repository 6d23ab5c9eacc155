#pragma once

#include "game/prelude.hpp"

/// What the garage sells. Items are numbered from 1; in every table entry n - 1 is item n.
namespace game::catalogue {

inline constexpr int item_count = 10;
/// Always owned.
inline constexpr int free_item = 1;
/// Unlocked by connecting, in place of its price.
inline constexpr int connect_item = 2;

enum Category { bike, jersey, helmet, pants, pack, category_count };

using Prices = std::array<int, item_count>;
using Names = std::array<std::string_view, item_count>;

inline constexpr Prices price1{0, 5000, 10000, 20000, 30000, 50000, 75000, 100000, 125000, 1500000};
inline constexpr Prices price2{0, 200, 400, 600, 700, 800, 900, 900, 1000, 1000};
inline constexpr Prices price3{0, 100, 200, 250, 300, 300, 350, 400, 600, 650};
inline constexpr Prices price4{0, 100, 200, 300, 400, 500, 550, 650, 700, 800};
inline constexpr Prices price5 = price1;

inline constexpr Names names1{"Stingray VZR", "Hopper 500 XT", "LT Bumbleray", "Trailblazer II",   "Thunderstorm",
                              "Hazelslash",   "Blazebird",     "Tornado",      "Lightning Bolter", "Blizz Ride"};
inline constexpr Names names2{"SpeedRay Pack", "Crimson Pack",   "Fire Pack",   "Dynamo Pack", "Alpha Pack",
                              "Riders Pack",   "Millennia Pack", "Esteem Pack", "Trophy Pack", "Ultimate Pack"};

/// The three bars of each bike and its pack, from 0 to 4.
inline constexpr std::array<std::array<int, item_count>, 3> spec_levels{{
    {3, 1, 2, 3, 3, 2, 3, 4, 4, 4},
    {1, 2, 4, 3, 3, 3, 3, 3, 4, 4},
    {2, 4, 3, 2, 3, 4, 4, 4, 4, 4},
}};

/// The locks stored under `key`, 1 for locked. A short or corrupt array is filled up with locked items.
std::vector<int> stored_locks(std::string_view key);

}  // namespace game::catalogue
