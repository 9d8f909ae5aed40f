/*
 * Chooses which mirror list a start reads, and words and shows the messages for starts that go
 * wrong. The text functions build translated strings without showing them, while the two report
 * functions put them in front of the user. Both ask canShowMessageBoxes first, since a modal box
 * on a platform without a visible screen would block the start for good.
 */
#include "startmessages.h"
#include "logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace App::Private {

// Changing this string would orphan the path an earlier start stored under it.
QString lastMirrorListKey()
{
    return QStringLiteral("quillane/last-mirror-list");
}

QString chooseMirrorList(const QString& given, const QString& besideProgram,
                         const QString& lastRead)
{
    // Returned without an existence check, so a mistyped path does not silently fall back to
    // another list.
    if (!given.isEmpty())
        return given;
    if (QFileInfo::exists(besideProgram) || lastRead.isEmpty() || !QFileInfo(lastRead).isFile())
        return besideProgram;
    // Both paths go into one arg() call, so a "%2" inside the first path is not replaced by the
    // second.
    qCInfo(lcQuillane).noquote()
        << QStringLiteral("No mirror list was given and %1 does not exist; reading %2, the one "
                          "the last start read.")
               .arg(besideProgram, lastRead);
    return lastRead;
}

bool canShowMessageBoxes()
{
    // The name is empty until a GUI application object exists.
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != QLatin1String("offscreen")
        && platform != QLatin1String("minimal");
}

QString noMirrorListText(const QString& reason)
{
    QString text = QCoreApplication::translate(
        "Launcher",
        "SDK Quillane cannot start: it has no list of the developer service's mirrors to "
        "connect to.");
    // An empty reason adds no blank line: the text then has two lines instead of three.
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    text += QLatin1Char('\n')
        + QCoreApplication::translate(
                "Launcher",
                "Start it with --config <file> naming a mirror list, or place quillane.xml beside "
                "the program.");
    return text;
}

QString unreachedInstanceText(const QString& reason)
{
    // The English text is the lookup key for translations, so rewording it loses them until they
    // are updated; "%1" must survive in each.
    return QCoreApplication::translate(
               "Launcher",
               "SDK Quillane is already running for this user, but this start cannot reach it "
               "(%1). It may run in another session of yours (another login or desktop): use it "
               "there, or close it there and start SDK Quillane here again.")
        .arg(reason);
}

void reportNoMirrorList(const QString& reason)
{
    // The reason itself is already in the log (Rest::readApiMirrorsOrReport).
    if (!canShowMessageBoxes())
        return;
    QMessageBox::critical(nullptr, QCoreApplication::translate("Launcher", "Corvane SDK Quillane"),
                          noMirrorListText(reason), QMessageBox::Ok);
}

void reportUnreachedInstance(const QString& reason)
{
    qCCritical(lcQuillane).noquote()
        << QStringLiteral("Cannot reach the running instance: %1").arg(reason);
    const QString text = unreachedInstanceText(reason);
    // Written before the box, which blocks until it is closed, and in the local encoding that a
    // terminal expects.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (canShowMessageBoxes())
        QMessageBox::warning(nullptr,
                             QCoreApplication::translate("Launcher", "Corvane SDK Quillane"), text,
                             QMessageBox::Ok);
}

QString unopenedChannelText(const QString& reason)
{
    return QCoreApplication::translate("Launcher",
                                       "SDK Quillane cannot receive links from later starts: its "
                                       "single-instance channel could not be opened (%1).")
        .arg(reason);
}

QString unwritableProgramFolderText(const QString& folder)
{
    // On Windows "C:/Apps/Quillane" is shown as "C:\Apps\Quillane"; elsewhere the path stays as it
    // is.
    return QCoreApplication::translate("Launcher",
                                       "Cannot write to the installation directory %1. Reinstall "
                                       "SDK Quillane into a writable location.")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace App::Private
