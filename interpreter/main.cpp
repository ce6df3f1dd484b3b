/*
 * Hands the interpreter's main routine and arguments to the platform runner.
 */
#include "interpreter/interpreter.h"

int main(int argc, char** argv) { return zc::run_program(zelang::SUB_MAIN, argc, argv); }
