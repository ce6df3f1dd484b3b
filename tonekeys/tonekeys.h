// Tonarium, the tone keyboard: letter keys become tones and coloured cells.
#pragma once

#include "console/console.h"

namespace tonarium {

using namespace zc;

extern Text A;  // the key value of the latest poll

void SUB_MAIN();

}  // namespace tonarium
