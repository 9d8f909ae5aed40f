#pragma once

// Runs a case as an unprivileged user: CI runs as root, for whom permissions never fail.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace TestSupport {

bool runningAsRoot();

// Hands the tree (the folder and everything below it) to the unprivileged user; nothing when the
// test does not run as root. False when a change of owner failed.
bool giveTreeToUnprivilegedUser(const QString& root);

// Starts the program with its arguments as the unprivileged user (through setpriv) when the test
// runs as root, else as it is.
void startUnprivileged(QProcess& process, const QString& program, const QStringList& arguments);

} // namespace TestSupport
