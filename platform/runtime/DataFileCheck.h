#pragma once

namespace Engine {

class AssetDatabase;
class DataErrors;

// Decodes every picture, sound and font the data names (and the game's font) with the game's own
// loaders; one that does not decode is reported with the file and field that name it. With
// decodePictures false, pictures are checked up to their header (signature, chunks, size) and left to
// the renderer to decode: the quicker check the game makes at every start. The database remembers
// the files its fields name; this reads them with the render and audio folders' loaders, which the
// database, below them, does not know.
void CheckDataFiles(const AssetDatabase& db, DataErrors& errors, bool decodePictures = true);

}  // namespace Engine
