#pragma once

namespace engine {

// Left and right swap in a right-to-left layout.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

}  // namespace engine
