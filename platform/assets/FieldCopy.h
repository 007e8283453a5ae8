#pragma once

#include "platform/reflect/TypeInfo.h"

namespace Engine {

// Copies every described field of `from` into `to`, both objects of the described type: numbers,
// texts, vectors, colours, curves, enumerations, files (path and text), lists (resized to match) and
// inline records, and references to assets and templates as they stand (the same asset, not a
// copy of it). A reload uses it to give an asset that others hold by pointer the values of a fresh
// read of its file. References to scene objects are left alone: only components have them.
// With remap, every asset and template reference is replaced by what remap gives for it (a reload
// copies from assets of a freshly read data folder into the running game's, and maps each reference
// to the running game's asset of the same name).
struct CopyRemap {
    Asset* (*asset)(const Asset* from, void* context) = nullptr;
    const TemplateAsset* (*templ)(const TemplateAsset* from, void* context) = nullptr;
    void* context = nullptr;
};
void CopyFields(const TypeInfo& type, void* to, const void* from, const CopyRemap* remap = nullptr);

}  // namespace Engine
