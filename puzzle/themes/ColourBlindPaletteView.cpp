/*
 * Swaps the colours of shared materials for the palette's while the assist is on, and puts the
 * remembered ones back when it goes off or the view is destroyed.
 */
#include "puzzle/themes/ColourBlindPaletteView.h"

#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "puzzle/goal/GoalView.h"
#include "shared/assists/AssistSettings.h"

namespace Scripts::Themes {

void ColourBlindPaletteView::Awake() {
    _connections.Add(Assists::AssistSettings::Changed(), [this](Assists::Assist assist) {
        if (assist == Assists::Assist::ColourBlindPalette)
            Apply(Assists::AssistSettings::ColourBlindPalette());
    });
    // Covers an assist that was already on before this view began listening.
    Apply(Assists::AssistSettings::ColourBlindPalette());
}

void ColourBlindPaletteView::OnDestroy() {
    _connections.Clear();
    Apply(false);
}

void ColourBlindPaletteView::Apply(bool colourBlind) {
    // The repeat check also protects the kept colours: a second pass would store palette colours
    // as the shipped ones.
    if (!palette || colourBlind == _applied)
        return;
    if (colourBlind) {
        _shipped.clear();
        for (const PaletteColour& entry : palette->colours) {
            if (!entry.material)
                continue;
            // The colour is saved before it is overwritten.
            _shipped.push_back({entry.material, entry.material->color});
            entry.material->color = entry.color;
        }
    } else {
        for (const Kept& kept : _shipped)
            kept.material->color = kept.shipped;
        _shipped.clear();
    }
    _applied = colourBlind;
    // Goal icons copy their kind's colour when a stage is laid out: they take the new one now.
    if (Engine::World* world = Engine::World::Current())
        world->ForEachComponent<Goal::GoalView>([](Goal::GoalView& goal) {
            if (goal.tileImage && goal.def.tile && goal.def.tile->material)
                goal.tileImage->color = goal.def.tile->material->color;
        });
}

}  // namespace Scripts::Themes
