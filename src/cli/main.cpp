/*
 * Runs the calculator on the arguments, writing to standard output and error.
 */
#include "cli/calc_app.h"

#include <iostream>

int main(int argc, char** argv) {
    return ziru::RunCalc(argc, argv, std::cout, std::cerr);
}
