/*
 * Gives a slot access to its frame pieces: a PartView supplied through the described data is kept,
 * and Awake searches the children only when none was supplied.
 */
#pragma once

#include "platform/scene/CachedView.h"
#include "puzzle/holder/PartView.h"

namespace Scripts::Holder {

// One slot that a collected tile jumps into.
class HolderView final : public Engine::CachedView {
public:
    PartView* partCached = nullptr;

    template <class V>
    void Describe(V& v) {
        CachedView::Describe(v);
        v.Field("partCached", partCached);
    }

protected:
    void Awake() override {
        CachedView::Awake();
        if (!partCached)
            partCached = GetComponentInChildren<PartView>(true);
    }
};

}  // namespace Scripts::Holder
