#pragma once
#include <vector>

namespace art {

// A picture of the game with the size of its box in the layout and its number of frames.
struct PictureShape {
    int picture;
    double w, h;
    int frames;
    const char* name;
};

// Every picture the game draws, the simulated advertisements included, in a sensible order
// for painting ahead (the game screen's first).
const std::vector<PictureShape>& allPictures();

}  // namespace art
