#pragma once

namespace engine {

// A side of a rectangle, in the order offsets and margins are stored.
enum class Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };

}  // namespace engine
