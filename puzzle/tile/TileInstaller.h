#pragma once

#include "platform/container/Installer.h"
#include "puzzle/tile/TilesConfig.h"

namespace Scripts::Tile {

// Registers the tiles config and binds the tile service, built eagerly.
class TileInstaller final : public Engine::Installer {
public:
    TilesConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Tile
