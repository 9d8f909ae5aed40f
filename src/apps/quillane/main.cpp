/*
 * Hands the arguments to a Launcher and exits with run()'s result.
 */
#include "launcher.h"

int main(int argc, char* argv[])
{
    Launcher launcher(argc, argv);
    return launcher.run();
}
