/*
 * Hands the tone keyboard's main routine and arguments to zc::run_program.
 */
#include "tonekeys/tonekeys.h"

int main(int argc, char** argv) { return zc::run_program(tonarium::SUB_MAIN, argc, argv); }
