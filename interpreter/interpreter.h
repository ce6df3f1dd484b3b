// Zelang, the command interpreter of the Basic Zelvora Language.
#pragma once

#include "console/console.h"

namespace zelang {

using namespace zc;

extern Text A;           // the command word typed at ": "
extern Text DISP;        // the answer to "(text): "
extern Single C1;        // "Color1: "
extern Single C2;        // "Color2: "
extern Text S_TEXT;      // the answer to "screen", acted on by the mode tests on every pass
extern Single X1;        // "Start axis x: "
extern Single Y2;        // "Start axis y: "
extern Single X3;        // "Ending axis x: "
extern Single Y3;        // "Ending axis y: "
extern Single C;         // "Color: ", kept but not used for the line
extern Single S_SINGLE;  // "Prewive time in sec: ", kept but not used

void SUB_MAIN();

}  // namespace zelang
