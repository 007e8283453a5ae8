#pragma once

#include "platform/math/Color.h"

namespace Engine {
class AssetDatabase;
class DataErrors;
}  // namespace Engine

namespace Scripts::UI {

// Text and symbols must stand out from what they are drawn on for players with low vision: the
// ratio of the two relative luminances (lighter + 0.05 over darker + 0.05), from 1 to 21.
float ContrastRatio(const Engine::Color& a, const Engine::Color& b);
// The ratio each label needs: small text 4.5, large text and tile symbols 3.
inline constexpr float kSmallTextContrast = 4.5f;
inline constexpr float kLargeTextContrast = 3.0f;
// Text drawn larger than this many reference pixels counts as large.
inline constexpr float kLargeTextSize = 24.0f;

// The data check of contrast: every UI text label and every 3D label of every scene and template,
// under every theme, against the colour it is drawn on (the panels and buttons behind it, or the
// plate behind a 3D label; where nothing fixed is behind it, the theme's tube and background), and
// the symbol of every tile kind against its tile. Each failure names the file, the label's colour
// field, the ratio and what it needs.
void CheckContrast(Engine::AssetDatabase& db, Engine::DataErrors& errors);

}  // namespace Scripts::UI
