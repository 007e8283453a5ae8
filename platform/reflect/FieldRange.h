#pragma once

namespace Engine {

// The values a number field accepts from data, inclusive. Every float field has one: numbers outside it
// (and every non-finite number) are data errors, never clamped.
struct FieldRange {
    double min = -1.0e6;
    double max = 1.0e6;
};

// Marks a string field (or a list of strings) as the name of a scene: the data check refuses a name
// that build.json does not list.
struct SceneNameField {};

}  // namespace Engine
