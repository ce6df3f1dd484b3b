// Zelshell, the command shell: its routines and program variables.
#pragma once

#include "console/console.h"

namespace zelshell {

using namespace zc;

extern Text Z;       // the line typed at "Z:>"
extern Text DISP;    // the answer to "Display: "
extern Text FONAME;  // the file name typed at "open"

void SUB_MAIN();

// Launchers: each runs one program by file name and waits for it.
void SUB_TEXT();
void SUB_FOLDER();
void SUB_CALC();
void SUB_PLAYER();
void SUB_PICTURE();
void SUB_JV();
void SUB_TONARIUM();
void SUB_DOLMEX();
void SUB_QUIBBET();

// The framed notice for a line that is no command.
void SUB_ERROR();

}  // namespace zelshell
