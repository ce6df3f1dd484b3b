// The nine screen modes the platform offers.
#include "console/screen/screen.h"

namespace zc {

namespace {

constexpr ModeInfo kModes[] = {
    // mode text  width height cols rows cell_w cell_h colours fg
    {0, true, 640, 400, 80, 25, 8, 16, 16, 7},    {1, false, 320, 200, 40, 25, 8, 8, 4, 3},
    {2, false, 640, 200, 80, 25, 8, 8, 2, 1},     {7, false, 320, 200, 40, 25, 8, 8, 16, 15},
    {8, false, 640, 200, 80, 25, 8, 8, 16, 15},   {9, false, 640, 350, 80, 25, 8, 14, 16, 15},
    {11, false, 640, 480, 80, 30, 8, 16, 2, 1},   {12, false, 640, 480, 80, 30, 8, 16, 16, 15},
    {13, false, 320, 200, 40, 25, 8, 8, 256, 15},
};

}  // namespace

const ModeInfo* mode_info(int mode) {
    for (const ModeInfo& m : kModes)
        if (m.mode == mode) return &m;
    return nullptr;
}

}  // namespace zc
