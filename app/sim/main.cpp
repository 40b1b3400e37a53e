/*
 * Runs the simulator on the standard streams, telling it whether standard error is a terminal.
 */
#include <unistd.h>

#include <iostream>

#include "app/sim/sim_cli.h"

int main(int argc, char** argv) {
    return sim::runSim(argc, argv, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
}
