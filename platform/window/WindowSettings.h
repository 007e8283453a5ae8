#pragma once

#include <string>
#include <vector>

namespace Engine {

// How the game window opens.
struct WindowSettings {
    // Window size in window units (pixels on ordinary screens); portrait like a phone.
    int width = 540;
    int height = 960;
    std::string title = "TileTube";
    bool visible = true;
    bool resizable = true;
    // Wait for the display's refresh when swapping.
    bool vsync = true;
    // Frames per second the loop is held to by sleeping; 0 or less leaves it to vsync alone.
    int targetFrameRate = 60;
    // Multisampled anti-aliasing: samples per pixel asked for (the window opens without it when
    // the driver offers none).
    int samples = 4;
    // Where the window opens on the desktop (window units from the top-left); kAnyPosition: where
    // the system puts it.
    static constexpr int kAnyPosition = -100000;
    int x = kAnyPosition;
    int y = kAnyPosition;
    // Opens covering its monitor.
    bool fullscreen = false;
    // The smallest size a player can drag the window to (0: no limit).
    int minWidth = 0;
    int minHeight = 0;
    // PNG pictures of the window's icon (several sizes let the desktop pick); empty for none.
    std::vector<std::string> iconPaths;
};

}  // namespace Engine
