#pragma once

namespace pellowin {

enum class Font { Latin, Persian };

}  // namespace pellowin
