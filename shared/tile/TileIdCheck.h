#pragma once

namespace Engine {
class AssetDatabase;
class DataErrors;
}  // namespace Engine

namespace Scripts::Tile {

// Tiles match by id, so two kinds sharing one would count and clear as one: every tile kind in the
// data needs an id of its own. Reports the later file of each pair.
void CheckTileIds(const Engine::AssetDatabase& db, Engine::DataErrors& errors);

}  // namespace Scripts::Tile
