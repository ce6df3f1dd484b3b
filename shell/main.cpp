/*
 * Starts the shell by handing its main routine to the runner.
 */
#include "shell/shell.h"

int main(int argc, char** argv) { return zc::run_program(zelshell::SUB_MAIN, argc, argv); }
