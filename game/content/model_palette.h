// The structure models' palette: warm woods, grey stone, dark iron, copper, soil, cloth.
#pragma once

#include <glm/glm.hpp>

namespace palette {

// Red, green, blue and alpha, each from 0 to 1 and all opaque. Being inline, each colour is a
// single object shared by every source file that includes this header.
inline constexpr glm::vec4 kWoodLight{0.74f, 0.56f, 0.35f, 1.0f};
inline constexpr glm::vec4 kWood{0.62f, 0.44f, 0.26f, 1.0f};
inline constexpr glm::vec4 kWoodDark{0.45f, 0.30f, 0.17f, 1.0f};
inline constexpr glm::vec4 kWoodRed{0.55f, 0.30f, 0.20f, 1.0f};
inline constexpr glm::vec4 kRope{0.80f, 0.72f, 0.52f, 1.0f};
inline constexpr glm::vec4 kStone{0.58f, 0.57f, 0.54f, 1.0f};
inline constexpr glm::vec4 kStoneDark{0.42f, 0.41f, 0.40f, 1.0f};
inline constexpr glm::vec4 kIron{0.30f, 0.31f, 0.34f, 1.0f};
inline constexpr glm::vec4 kBrass{0.86f, 0.70f, 0.30f, 1.0f};
inline constexpr glm::vec4 kCopper{0.80f, 0.47f, 0.26f, 1.0f};
inline constexpr glm::vec4 kSoil{0.34f, 0.23f, 0.14f, 1.0f};
inline constexpr glm::vec4 kSoilDark{0.26f, 0.17f, 0.10f, 1.0f};
inline constexpr glm::vec4 kCloth{0.93f, 0.91f, 0.85f, 1.0f};
inline constexpr glm::vec4 kBlanket{0.28f, 0.47f, 0.70f, 1.0f};
inline constexpr glm::vec4 kFire{1.00f, 0.56f, 0.16f, 1.0f};
inline constexpr glm::vec4 kEmber{0.95f, 0.30f, 0.10f, 1.0f};
inline constexpr glm::vec4 kWater{0.42f, 0.70f, 0.86f, 1.0f};
inline constexpr glm::vec4 kFloatRed{0.86f, 0.25f, 0.20f, 1.0f};
// Shade below derives variants from these colours without clamping. Half of kWood is (0.31, 0.22,
// 0.13), but kCloth lightened by 1.2 has a red of about 1.12, above the usual range. Keep the
// factor low for pale colours.
inline constexpr glm::vec4 kGlassDark{0.16f, 0.20f, 0.24f, 1.0f};

// A colour darkened (f < 1) or lightened (f > 1), alpha kept.
inline glm::vec4 Shade(const glm::vec4& c, float f) { return {glm::vec3(c) * f, c.a}; }

} // namespace palette
