/*
 * Keeps the state of a road in file-level variables (picture folder, walked part, fault count,
 * script) and offers the steps a script drives the window with. startScript() hooks the script to
 * the application object, whose event loop then runs it. Steps report what goes wrong through
 * fail(), which counts it and returns, so a script may carry on and exitCode() still tells of the
 * fault. Nothing here resets the count, so faults add up over several starts of the program in one
 * process.
 */
#include "testsupport/road.h"

#include "testsupport/program.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace TestSupport::Road {

namespace {

QString outputFolder = QStringLiteral("screens");
QString walkedPart;
int faultCount = 0;
void (*startedScript)() = nullptr;

// Called as each application object is made; the script waits for its event loop.
void scheduleScript()
{
    if (startedScript)
        QTimer::singleShot(0, qApp, startedScript);
}

} // namespace

QString setOutput(int argc, char** argv, const QString& name)
{
    walkedPart = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // Parts run side by side: each keeps its pictures apart.
    const QString folder
        = walkedPart.isEmpty() ? name : QStringLiteral("%1-%2").arg(name, walkedPart);
    // With the name "demo", the arguments "out" and "edit" give out/demo-edit; no arguments give
    // screens/demo.
    outputFolder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens"))
                       .filePath(folder);
    QDir().mkpath(outputFolder);
    return outputFolder;
}

bool walks(const QString& part)
{
    return walkedPart.isEmpty() || walkedPart == part;
}

void startScript(void (*script)())
{
    // A null script changes nothing; run() passes one for a road that starts its script itself.
    if (!script)
        return;
    // Qt runs every added routine for each application object, so a second entry would start the
    // script twice. A later call therefore only swaps the pointer, which scheduleScript() reads at
    // each start.
    const bool registered = startedScript != nullptr;
    startedScript = script;
    if (!registered)
        qAddPreRoutine(scheduleScript);
}

QString output()
{
    return outputFolder;
}

void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    // Flushed at once, so the line is out even if the program dies in a later step.
    std::fflush(stderr);
    // Counted before the picture is named, so the first fault saves failure-1.png. Whether that
    // picture could be saved is not checked: reporting it as a fault would lead straight back into
    // this function.
    ++faultCount;
    // What the window showed then.
    if (QQuickWindow* window = shownQuickWindow())
        saveWindowPicture(
            window, QDir(outputFolder).filePath(QStringLiteral("failure-%1.png").arg(faultCount)));
}

int failures()
{
    return faultCount;
}

int exitCode()
{
    return faultCount == 0 ? 0 : 1;
}

bool expect(const QString& what, const std::function<bool()>& condition, int timeoutMs)
{
    if (waitUntil(condition, timeoutMs))
        return true;
    fail(what);
    return false;
}

void note(const QString& what)
{
    std::fprintf(stdout, "-- %s\n", qPrintable(what));
    std::fflush(stdout);
}

void picture(const QString& name)
{
    note(name);
    if (!saveWindowPicture(shownQuickWindow(),
                           QDir(outputFolder).filePath(name + QStringLiteral(".png"))))
        fail(QStringLiteral("no picture %1").arg(name));
}

bool click(QQuickItem* item, const QString& what)
{
    // A null item is a fault like a disabled one, so callers can pass the result of a lookup
    // unchecked.
    if (item && item->isEnabled() && clickItem(item))
        return true;
    fail(QStringLiteral("%1 cannot be clicked").arg(what));
    return false;
}

bool menuEntry(const QString& entry)
{
    return click(viewItem(QStringLiteral("NavigationMenu"), entry, ItemVisibility::VisibleOnly),
                 QStringLiteral("the menu entry ") + entry);
}

void closeStartPopups()
{
    // Without a welcome popup within ten seconds, the announcement is not waited for either. An
    // announcement that stays away is no fault.
    if (!closeWelcomePopup(10000))
        return;
    // The stand-in announces its newest SDK once the welcome popup is gone.
    const QString announcement = QStringLiteral("NewSdkPopup");
    if (waitForView(announcement, { QStringLiteral("NewSdkPopup.CloseButton") })) {
        clickItem(viewItem(announcement, QStringLiteral("NewSdkPopup.CloseButton")));
        waitForViewGone(announcement);
    }
}

QStringList answerMessagesUntil(const QString& what, const std::function<bool()>& done,
                                const QString& login, const QString& password, int timeoutMs)
{
    const QString popup = QStringLiteral("MessagePopup");
    QStringList texts;
    // Each pass asks `done` first, then handles at most one message or one sign-in and returns
    // false, leaving it to the next pass to see what that changed. A message still open when
    // `done` holds stays unanswered. The sign-in waits up to its own default of two minutes inside
    // the condition, so the whole call can last longer than timeoutMs.
    const bool reached = waitUntil(
        [&] {
            if (done())
                return true;
            if (namedView(popup)) {
                // Text and picture are taken before the click on OK closes the popup.
                texts << textOf(viewItem(popup, QStringLiteral("Message")));
                picture(QStringLiteral("message-%1").arg(texts.size()));
                clickItem(viewItem(popup, QStringLiteral("OkButton")));
                waitForViewGone(popup);
            } else if (namedView(QStringLiteral("LoginView"))
                       && !signInThroughWindow(login, password)) {
                fail(what + QStringLiteral(": signing in again did not reach the main view"));
            }
            return false;
        },
        timeoutMs);
    if (!reached)
        fail(QStringLiteral("%1 (messages: %2)").arg(what, texts.join(QStringLiteral(" | "))));
    return texts;
}

QString queueLine(const QString& group)
{
    // The group itself must be visible, but its percentage is read even from a hidden item.
    QQuickItem* item = namedItem(group, ItemVisibility::VisibleOnly);
    return item ? textOf(findNamedItem(item, QStringLiteral("Percentage"), ItemVisibility::Any))
                : QString();
}

bool restartMidDownload(DevService& service, const QString& downloadPath, const QString& id,
                        const QString& home, const std::function<bool()>& start, int timeoutMs)
{
    service.reset();
    // Measured after the reset and before the archive is enlarged to 8 MiB, so this is the plain
    // size. If it is 100000 bytes, the restart waits for a part file above 165536 bytes, which is
    // then longer than the whole archive served afterwards. largestPart() gives -1 while there is
    // no part file, which keeps the wait going. A larger part file left below `home` from earlier
    // would end it at once.
    const qint64 servedAfter = service.servedArchive(downloadPath, id).size();
    service.setArchiveSize(id, qint64(8) << 20);
    service.fault(QJsonObject { { QStringLiteral("rate"), 1 << 20 },
                                { QStringLiteral("paths"), QJsonArray { downloadPath } } });
    if (servedAfter <= 0 || !start()
        || !expect(
            QStringLiteral("the download of %1 did not get past the archive served after a restart")
                .arg(id),
            [&] { return largestPart(home) > servedAfter + 65536; }, timeoutMs))
        return false;
    if (!service.restart()) {
        fail(QStringLiteral("the stand-in could not be started again on its port"));
        return false;
    }
    return true;
}

bool clickWhenShown(const QString& view, const QString& element)
{
    QQuickItem* item = nullptr;
    // The result is not needed: after a timeout `item` is null, and click() turns that into the
    // fault.
    waitUntil([&] { return (item = viewItem(view, element)) != nullptr; });
    return click(item, element);
}

QQuickItem* projectCard(const QString& name)
{
    return namedItem(QStringLiteral("ProjectView.%1.Card").arg(name), ItemVisibility::VisibleOnly);
}

QQuickItem* projectTaskCard(const QString& name)
{
    return namedItem(QStringLiteral("ProjectView.%1.TaskCard").arg(name),
                     ItemVisibility::VisibleOnly);
}

QQuickItem* projectCardPart(const QString& name, const QString& part)
{
    QQuickItem* card = projectCard(name);
    return card ? namedItem(part, ItemVisibility::VisibleOnly, card) : nullptr;
}

bool pickEntry(const QString& view, const QString& box, const QString& part)
{
    QQuickItem* item = viewItem(view, box);
    const QStringList offered = comboTexts(item);
    for (int index = 0; index < offered.size(); ++index) {
        // The first entry that contains the text wins: with "1.10" listed before "1.1", asking for
        // "1.1" picks "1.10". Callers need a text that is distinct enough.
        if (offered.at(index).contains(part)) {
            pickComboEntry(item, index);
            // The form's zero-delay reactions to the choice run before a person's next click.
            QCoreApplication::processEvents();
            if (!item->property("displayText").toString().contains(part)) {
                fail(QStringLiteral("%1 went back to %2")
                         .arg(box, item->property("displayText").toString()));
                return false;
            }
            return true;
        }
    }
    fail(QStringLiteral("%1 offers no %2 (only %3)").arg(box, part, offered.join(", ")));
    return false;
}

bool installSdk(const QString& id, const QString& folder, int timeoutMs)
{
    QObject* sdks = sdkPresenter();
    if (!sdks || !QDir().mkpath(folder)) {
        fail(QStringLiteral("the SDK %1 cannot be installed: no SDK presenter or folder").arg(id));
        return false;
    }
    // The method is found at run time by its name and argument types, so a changed signature in
    // the presenter still compiles here and shows up only as the timeout below.
    QMetaObject::invokeMethod(sdks, "install", Q_ARG(QVariant, QVariant(id.toUtf8())),
                              Q_ARG(QString, folder));
    return expect(
        QStringLiteral("the SDK %1 was not installed").arg(id), [&id] { return sdkInstalled(id); },
        timeoutMs);
}

QString installedSdkFolder(const QString& sdks, const QString& version)
{
    QDirIterator manifests(sdks, { QStringLiteral("manifest") }, QDir::Files,
                           QDirIterator::Subdirectories);
    while (manifests.hasNext()) {
        const QString folder = QFileInfo(manifests.next()).path();
        // Only the name of the folder that directly holds the manifest counts: for "5.1",
        // sdk-5.1/manifest matches but 5.1/tools/manifest does not. With several matches, the
        // first one the iterator meets is returned.
        if (QFileInfo(folder).fileName().contains(version))
            return folder;
    }
    return {};
}

bool sdkInstalled(const QString& id)
{
    bool installed = false;
    QObject* sdks = sdkPresenter();
    // The order matters: the call fills `installed`, which is read only after it succeeded.
    // Without a presenter, or when the call fails, the answer is false.
    return sdks
        && QMetaObject::invokeMethod(sdks, "isSdkInstalled", Q_RETURN_ARG(bool, installed),
                                     Q_ARG(QVariant, QVariant(id.toUtf8())))
        && installed;
}

qint64 largestPart(const QString& folder)
{
    // Starting at -1 tells "no part file" from one that is still empty.
    qint64 largest = -1;
    // Without QDir::Hidden the iterator would pass over hidden files.
    QDirIterator parts(folder, { QStringLiteral("*.part") }, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (parts.hasNext())
        largest = std::max(largest, QFileInfo(parts.next()).size());
    return largest;
}

// Leaves the comparison to a python3 script. For the entry pkg/bin/tool it reads bin/tool in each
// folder that has a manifest, exits with 0 at the first full match, and otherwise prints the
// differing files of the closest folder. Extra files in an installed folder are not noticed. An
// entry outside a top folder makes the script end with an error, which counts as a difference.
bool matchesServedArchive(DevService& service, const QString& downloadPath, const QString& id,
                          const QString& root, const QString& scratch)
{
    const QByteArray archive = service.servedArchive(downloadPath, id);
    const QString zip = QDir(scratch).filePath(QStringLiteral("served.zip"));
    QFile file(zip);
    if (archive.isEmpty() || !file.open(QIODevice::WriteOnly)
        || file.write(archive) != archive.size()) {
        fail(QStringLiteral("the served archive of %1 could not be kept").arg(id));
        return false;
    }
    // Closing writes out what is still buffered; otherwise the script could read a cut-off
    // archive.
    file.close();
    // Every file of the archive's top folder, the same in one folder that holds a manifest.
    const QString compare = QStringLiteral(
        "import sys, zipfile, os\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "files = [(i.filename.split('/', 1)[1], i) for i in z.infolist() if not i.is_dir()]\n"
        "best = None\n"
        "for d, _, names in os.walk(sys.argv[2]):\n"
        "    if 'manifest' not in names: continue\n"
        "    bad = [r for r, i in files if not os.path.isfile(os.path.join(d, r))\n"
        "           or open(os.path.join(d, r), 'rb').read() != z.read(i)]\n"
        "    if not bad: sys.exit(0)\n"
        "    if best is None or len(bad) < len(best): best = bad\n"
        "print(' '.join(best) if best else 'no installed folder'); sys.exit(1)\n");
    QProcess python;
    python.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                 { QStringLiteral("-c"), compare, zip, root });
    // A missing python3, a crash or a run of more than a minute also counts as a difference, then
    // with little or no output to name the files.
    const bool same = python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit
        && python.exitCode() == 0;
    QFile::remove(zip);
    if (!same)
        fail(QStringLiteral("the installed %1 differs from the archive: %2")
                 .arg(id, QString::fromUtf8(python.readAllStandardOutput())));
    return same;
}

bool enterMainView(const QString& login, const QString& password, int timeoutMs)
{
    if (!signInThroughWindow(login, password, timeoutMs)) {
        fail(QStringLiteral("signing in as %1 did not lead to the main view").arg(login));
        return false;
    }
    closeStartPopups();
    return true;
}

OpenedFiles::OpenedFiles()
{
    // Qt calls the slot by this name, so renaming openUrl() breaks the hand-over without a compile
    // error. A scheme has one handler in the whole process: a second object would replace the
    // first, and the end of either removes the handler, so keep one alive at a time.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
}

OpenedFiles::~OpenedFiles()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void OpenedFiles::openUrl(const QUrl& url)
{
    paths << url.toLocalFile();
    if (onOpened)
        onOpened(url.toLocalFile());
}

} // namespace TestSupport::Road
