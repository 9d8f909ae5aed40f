/*
 * Hands a folder tree to one fixed id and starts programs under the same id, so that they own the
 * files they work on; without root, owner and user stay as they are.
 */
#include "unprivileged.h"

#include <QDirIterator>
#include <QFile>

#include <unistd.h>

namespace TestSupport {

namespace {

constexpr uid_t NobodyId = 65534;

} // namespace

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

bool giveTreeToUnprivilegedUser(const QString& root)
{
    if (!runningAsRoot())
        return true;
    // lchown changes a symbolic link itself, so a link out of the tree leaves its target's owner
    // alone.
    if (::lchown(QFile::encodeName(root).constData(), NobodyId, NobodyId) != 0)
        return false;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (::lchown(QFile::encodeName(it.next()).constData(), NobodyId, NobodyId) != 0)
            return false;
    }
    return true;
}

void startUnprivileged(QProcess& process, const QString& program, const QStringList& arguments)
{
    if (!runningAsRoot()) {
        process.start(program, arguments);
        return;
    }
    // setpriv replaces itself with the program, so `process` follows the program directly;
    // clearing the groups drops root's supplementary ones.
    process.start(QStringLiteral("setpriv"),
                  QStringList { QStringLiteral("--reuid=%1").arg(NobodyId),
                                QStringLiteral("--regid=%1").arg(NobodyId),
                                QStringLiteral("--clear-groups"), program }
                      + arguments);
}

} // namespace TestSupport
