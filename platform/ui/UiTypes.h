#pragma once

namespace Engine {

// Makes the UI components known to data by their type names: Canvas, RectTransform, CanvasGroup,
// Image, Text, Button, InputField, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
// EventSystem (and the records SpriteBorder and RectOffset). Safe to call more than once.
void RegisterUiTypes();

}  // namespace Engine
