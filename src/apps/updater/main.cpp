/*
 * Creates the Qt application, then returns Updater::run's result as exit code.
 */
#include "core/program.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return Updater::run(app);
}
