// Runs the whole program, installed as a user installs it, against the developer-service stand-in
// and walks a samples pack's road through the views by object name. The test lays out an install
// root first: the program (this executable) and its unpacking helper in "quillane", the stand-in's
// mirror list "quillane.xml" beside them, and a local pack in "samples_packs"; then it starts the
// program from there.
//   1. ADD SDK with "Install Starter Kit" ticked and a samples folder: the SDK's and the pack's
//      downloads both show in the queue;
//   2. the pack's project is created; the pack's card and menu entry show it installed, and
//      SAMPLES PROJECT opens the project on the projects page;
//   3. on the pack's page a sample's Run starts the project's program (a stand-in) with the
//      sample's world and arguments, and Open Folder hands the sample's folder to the desktop;
//      the downloaded copy of the pack is gone;
//   4. REINSTALL with SAVE keeps the project and makes a second one ("_2");
//   5. after signing out and in, the local pack's folder holds its project file and the renamed
//      programs, and its card shows it installed.
// Exit code 0 when every step was seen.
#include "fixtureprograms.h"
#include "fixturesamplespacks.h"
#include "launcher.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/standinrecords.h"
#include "testsupport/windowdriver.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

using TestSupport::ItemVisibility;
using TestSupport::textOf;
using TestSupport::waitForStandInRecord;
using namespace TestSupport::Road;

// Set in the environment of the program started from the install root.
const char* const installedVariable = "QUILLANE_PACKROAD_INSTALLED";

const QString sdkId = QStringLiteral("sdk_caldrin_bin_linux-2.20.1");
const QString sdkVersion = QStringLiteral("2.20.1");
const QString edition = QStringLiteral("Corvane 2 Caldrin");
// The project names: pack name, version with "-" for ".", edition key.
const QString projectName = QStringLiteral("starter_kit_2-20-1_caldrin");
const QString localProjectName = QStringLiteral("field_kit_2-20-1_caldrin");

// Downloads, unpacking and project creation under a loaded machine take their time.
constexpr int longWaitMs = 180000;

FixtureSdk::SamplesPackOptions servedPack()
{
    FixtureSdk::SamplesPackOptions pack;
    pack.name = QStringLiteral("starter_kit");
    pack.version = sdkVersion;
    return pack;
}

FixtureSdk::SamplesPackOptions localPack()
{
    FixtureSdk::SamplesPackOptions pack;
    pack.name = QStringLiteral("field_kit");
    pack.version = sdkVersion;
    return pack;
}

QString homeDir;
TestSupport::DevService* service = nullptr;
TestSupport::Road::OpenedFiles* desktop = nullptr;

QString sdkFolder()
{
    return QDir(homeDir).filePath(QStringLiteral("sdks"));
}

QString samplesFolder()
{
    return QDir(homeDir).filePath(QStringLiteral("samples"));
}

QString projectFolder(const QString& name)
{
    return QDir(samplesFolder()).filePath(name);
}

QString localPackFolder()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../samples_packs/") + localPack().name);
}

QQuickItem* visible(const QString& name)
{
    return TestSupport::namedItem(name, ItemVisibility::VisibleOnly);
}

QQuickItem* part(QQuickItem* within, const QString& name)
{
    return within ? TestSupport::findNamedItem(within, name, ItemVisibility::VisibleOnly) : nullptr;
}

// Every visible item below root (root included) for which `matches` holds, depth first.
void collect(QQuickItem* root, const std::function<bool(QQuickItem*)>& matches,
             QList<QQuickItem*>& found)
{
    if (!root || !root->isVisible())
        return;
    if (matches(root))
        found << root;
    for (QQuickItem* child : root->childItems())
        collect(child, matches, found);
}

// The visible item below `within` whose object name is `name`, else the one showing `text` (the
// buttons of a view whose object names the view leaves to its controls).
QQuickItem* button(QQuickItem* within, const QString& name, const QString& text)
{
    if (QQuickItem* named = part(within, name))
        return named;
    QList<QQuickItem*> found;
    collect(
        within,
        [&text](QQuickItem* item) {
            return item->property("text").toString().compare(text, Qt::CaseInsensitive) == 0
                && item->metaObject()->indexOfSignal("clicked()") >= 0;
        },
        found);
    return found.value(0);
}

// Where the next stand-in program the program starts writes down how it was started.
QString nextRecord()
{
    return TestSupport::nextStandInRecord(homeDir);
}

// Selects the entry showing `text` the way a user's pick does.
bool choose(QQuickItem* box, const QString& text)
{
    if (!box) {
        fail(QStringLiteral("no combo box to choose %1 in").arg(text));
        return false;
    }
    const int index = TestSupport::comboIndexOf(box, text);
    if (index < 0) {
        fail(QStringLiteral("%1 offers no %2").arg(box->objectName(), text));
        return false;
    }
    TestSupport::pickComboEntry(box, index);
    return expect(QStringLiteral("%1 does not show %2").arg(box->objectName(), text), [box, text] {
        return box->property("displayText").toString().contains(text, Qt::CaseInsensitive);
    });
}

QQuickItem* popupItem(const QString& element)
{
    return TestSupport::viewItem(QStringLiteral("AddSdkPopup"), element);
}

// The queue's download entries as its popup lists them.
QStringList queuedDownloads()
{
    QStringList names;
    QQuickItem* popup = TestSupport::namedView(QStringLiteral("QueuePopup"));
    for (QQuickItem* entry : TestSupport::findNamedItems(popup, QStringLiteral("Main.QueuePopup"),
                                                         ItemVisibility::VisibleOnly))
        names << textOf(part(entry, QStringLiteral("Name")));
    return names;
}

// Step 1.
bool addSdkWithPack()
{
    note(QStringLiteral("ADD SDK with the samples pack"));
    // Slow enough to be seen together in the queue; lifted once seen.
    service->fault(QJsonObject { { QStringLiteral("rate"), 256 * 1024 } });
    if (!menuEntry(QStringLiteral("Sdks"))
        || !TestSupport::waitForView(QStringLiteral("SdkView"),
                                     { QStringLiteral("SdkView.AddSdkButton") })
        || !click(visible(QStringLiteral("SdkView.AddSdkButton")), QStringLiteral("ADD SDK")))
        return false;
    if (!TestSupport::waitForView(QStringLiteral("AddSdkPopup"),
                                  { QStringLiteral("AddSdkPopup.EditionComboBox"),
                                    QStringLiteral("AddSdkPopup.VersionComboBox") })) {
        fail(QStringLiteral("the add-SDK popup did not show"));
        return false;
    }
    if (!choose(popupItem(QStringLiteral("AddSdkPopup.EditionComboBox")), edition)
        || !choose(popupItem(QStringLiteral("AddSdkPopup.VersionComboBox")), sdkVersion))
        return false;
    const QString packTitle
        = QStringLiteral("Install ") + FixtureSdk::samplesPackTitle(servedPack());
    QQuickItem* box = nullptr;
    if (!expect(QStringLiteral("the popup offers no \"%1\"").arg(packTitle), [&] {
            for (QQuickItem* item :
                 TestSupport::findNamedItems(TestSupport::namedView(QStringLiteral("AddSdkPopup")),
                                             QStringLiteral("AddSdkPopup.SamplesPackCheckBox"),
                                             ItemVisibility::VisibleOnly)) {
                if (textOf(item) == packTitle)
                    box = item;
            }
            return box != nullptr;
        }))
        return false;
    if (!click(box, packTitle) || !expect(QStringLiteral("the pack is not ticked"), [&] {
            return box->property("checked").toBool();
        }))
        return false;
    if (!popupItem(QStringLiteral("AddSdkPopup.SdkFolderField"))
        && !click(popupItem(QStringLiteral("AddSdkPopup.SettingsToggle")),
                  QStringLiteral("the settings toggle")))
        return false;
    if (!expect(QStringLiteral("the popup shows no folder fields"), [] {
            return popupItem(QStringLiteral("AddSdkPopup.SdkFolderField"))
                && popupItem(QStringLiteral("AddSdkPopup.SamplesFolderField"));
        }))
        return false;
    QDir().mkpath(sdkFolder());
    QDir().mkpath(samplesFolder());
    popupItem(QStringLiteral("AddSdkPopup.SdkFolderField"))->setProperty("text", sdkFolder());
    popupItem(QStringLiteral("AddSdkPopup.SamplesFolderField"))
        ->setProperty("text", samplesFolder());
    picture(QStringLiteral("add-sdk-with-pack"));
    if (!click(popupItem(QStringLiteral("AddSdkPopup.InstallButton")), QStringLiteral("INSTALL"))
        || !expect(QStringLiteral("the add-SDK popup stayed open"),
                   [] { return !TestSupport::namedView(QStringLiteral("AddSdkPopup")); }))
        return false;

    QQuickItem* group = nullptr;
    if (!expect(QStringLiteral("the queue shows no downloads"), [&] {
            group = visible(QStringLiteral("Downloading"));
            return group != nullptr;
        }))
        return false;
    click(group, QStringLiteral("the queue's downloads"));
    const bool both = expect(QStringLiteral("the queue does not list both downloads"), [] {
        const QStringList names = queuedDownloads();
        return names.contains(edition)
            && names.contains(FixtureSdk::samplesPackTitle(servedPack()));
    });
    note(QStringLiteral("queued: ") + queuedDownloads().join(QStringLiteral(", ")));
    if (both)
        picture(QStringLiteral("queue-sdk-and-pack"));
    service->fault(QJsonObject { { QStringLiteral("rate"), 0 } });
    // The popup is modal: it closes by itself once its list is empty.
    return both
        && expect(
               QStringLiteral("the queue popup did not close with its empty list"),
               [] { return !TestSupport::namedView(QStringLiteral("QueuePopup")); }, longWaitMs)
        && expect(
               QStringLiteral("the SDK was not installed"),
               [] {
                   QQuickItem* page = TestSupport::namedView(QStringLiteral("SdkView"));
                   for (QQuickItem* card : TestSupport::findNamedItems(
                            page, QStringLiteral("SdkDelegate"), ItemVisibility::VisibleOnly)) {
                       if (card->property("sdkId").toString() == sdkId)
                           return true;
                   }
                   return false;
               },
               longWaitMs);
}

QQuickItem* packCard(const QString& name)
{
    return visible(QStringLiteral("SamplesPackCard.") + name);
}

// The grid of the Samples entry, with the pack's card.
bool showGridWith(const QString& name, int timeoutMs = TestSupport::defaultWaitMs)
{
    return menuEntry(QStringLiteral("Samples"))
        && expect(
               QStringLiteral("the samples grid shows no card of %1").arg(name),
               [&] {
                   return TestSupport::namedView(QStringLiteral("SamplesPackGridView"))
                       && packCard(name);
               },
               timeoutMs);
}

QQuickItem* packPage()
{
    return TestSupport::namedView(QStringLiteral("SamplesPackView"));
}

// The pack's page shows it installed: SAMPLES PROJECT and REINSTALL, no INSTALL.
bool pageShowsInstalled()
{
    return packPage() && part(packPage(), QStringLiteral("SamplesDemo"))
        && part(packPage(), QStringLiteral("Reinstall"))
        && !part(packPage(), QStringLiteral("Install"));
}

bool openPackPage(const QString& name)
{
    return click(packCard(name), QStringLiteral("the card of ") + name)
        && expect(QStringLiteral("the page of %1 did not show").arg(name),
                  [] { return packPage() != nullptr; });
}

// Step 2.
bool projectCreated()
{
    note(QStringLiteral("the pack's project"));
    const QString projectFile = QDir(projectFolder(projectName)).filePath(projectName + ".project");
    if (!expect(
            QStringLiteral("no project %1").arg(projectFile),
            [&] { return QFileInfo(projectFile).isFile(); }, longWaitMs))
        return false;
    const QString menu = QStringLiteral("NavigationMenu.Samples.") + servedPack().name;
    if (!showGridWith(servedPack().name)
        || !expect(QStringLiteral("the menu shows no entry %1").arg(menu),
                   [&] { return TestSupport::viewItem(QStringLiteral("NavigationMenu"), menu); }))
        return false;
    picture(QStringLiteral("samples-grid"));
    if (!openPackPage(servedPack().name))
        return false;
    if (!expect(QStringLiteral("the pack's page does not show it installed"), pageShowsInstalled,
                longWaitMs))
        return false;
    picture(QStringLiteral("pack-installed"));
    if (!click(part(packPage(), QStringLiteral("SamplesDemo")), QStringLiteral("SAMPLES PROJECT")))
        return false;
    const QString card = QStringLiteral("ProjectView.") + projectName + QStringLiteral(".Card");
    if (!expect(QStringLiteral("SAMPLES PROJECT did not show the project's card"), [&] {
            return TestSupport::namedView(QStringLiteral("ProjectView")) && visible(card);
        }))
        return false;
    picture(QStringLiteral("samples-project"));
    return true;
}

QQuickItem* sample(const QString& name)
{
    for (QQuickItem* item : TestSupport::findNamedItems(packPage(), QStringLiteral("Sample"),
                                                        ItemVisibility::VisibleOnly)) {
        if (item->property("name").toString() == name)
            return item;
    }
    return nullptr;
}

// Hovers the sample and clicks its action: the actions show only while it is hovered.
bool sampleAction(const QString& sampleName, const QString& name, const QString& action)
{
    QQuickItem* target = nullptr;
    if (!expect(QStringLiteral("the hovered sample %1 shows no %2").arg(sampleName, action), [&] {
            QQuickItem* item = sample(sampleName);
            if (!item || !TestSupport::hoverItem(item))
                return false;
            target = button(item, name, action);
            return target != nullptr;
        }))
        return false;
    return click(target, action);
}

// Step 3.
bool runSample()
{
    note(QStringLiteral("a sample of the pack"));
    const QString menu = QStringLiteral("NavigationMenu.Samples.") + servedPack().name;
    if (!menuEntry(QStringLiteral("Samples")) || !menuEntry(menu)
        || !expect(QStringLiteral("the menu entry did not open the pack's page"),
                   [] { return packPage() != nullptr; }))
        return false;
    const QString weather = QStringLiteral("SamplesPackView.Category.Weather.Card");
    if (!expect(QStringLiteral("the page lists no Weather category"),
                [&] { return part(packPage(), weather) != nullptr; })
        || !click(part(packPage(), weather), QStringLiteral("the Weather category"))
        || !expect(QStringLiteral("the Weather category does not open"),
                   [] { return sample(QStringLiteral("Rain Storm")) != nullptr; }))
        return false;
    TestSupport::hoverItem(sample(QStringLiteral("Rain Storm")));
    picture(QStringLiteral("pack-page-category"));

    const QString record = nextRecord();
    if (!sampleAction(QStringLiteral("Rain Storm"), QStringLiteral("Sample.Run"),
                      QStringLiteral("Run")))
        return false;
    const std::optional<FixtureSdk::StandInRecord> started = waitForStandInRecord(record);
    const QString world = FixtureSdk::FixturePackSamples::rainWorld(servedPack().name);
    const QString arguments = QLatin1Char('-') + FixtureSdk::FixturePackSamples::rainExec();
    if (!started) {
        fail(QStringLiteral("Run started no program"));
    } else {
        const QString line = started->arguments.join(QLatin1Char(' '));
        note(QStringLiteral("Run started %1 %2").arg(QFileInfo(started->program).fileName(), line));
        if (QFileInfo(started->program).fileName() != projectName + QStringLiteral("_x64")
            || !line.contains(world) || !line.contains(arguments))
            fail(QStringLiteral("Run started %1 %2").arg(started->program, line));
    }

    desktop->paths.clear();
    if (!sampleAction(QStringLiteral("Rain Storm"), QStringLiteral("Sample.OpenFolder"),
                      QStringLiteral("Open Folder")))
        return false;
    const QString content = QDir::cleanPath(
        QDir(projectFolder(projectName))
            .filePath(QStringLiteral("data/%1/weather/rain").arg(servedPack().name)));
    if (expect(QStringLiteral("Open Folder opened nothing"),
               [] { return !desktop->paths.isEmpty(); })
        && QDir::cleanPath(desktop->paths.constLast()) != content)
        fail(QStringLiteral("Open Folder opened %1, not %2")
                 .arg(desktop->paths.constLast(), content));

    // The downloaded copy went once the project was linked.
    expect(
        QStringLiteral("the downloaded pack is still in the samples folder"),
        [] {
            QDirIterator manifests(samplesFolder(), { QStringLiteral("manifest") }, QDir::Files,
                                   QDirIterator::Subdirectories);
            while (manifests.hasNext()) {
                const QString path = manifests.next();
                if (!path.startsWith(projectFolder(projectName)))
                    return false;
            }
            return true;
        },
        longWaitMs);
    return true;
}

// Step 4.
bool reinstallKeepingProject()
{
    note(QStringLiteral("REINSTALL with SAVE"));
    if (!expect(QStringLiteral("REINSTALL is not enabled"),
                [] {
                    QQuickItem* reinstall = part(packPage(), QStringLiteral("Reinstall"));
                    return reinstall && reinstall->isEnabled();
                })
        || !click(part(packPage(), QStringLiteral("Reinstall")), QStringLiteral("REINSTALL")))
        return false;
    const QString dialog = QStringLiteral("ReinstallSamplesDialog");
    if (!TestSupport::waitForView(dialog, { QStringLiteral("InstallationPathSelector") })) {
        fail(QStringLiteral("the reinstall dialog did not show"));
        return false;
    }
    QQuickItem* selector
        = TestSupport::viewItem(dialog, QStringLiteral("InstallationPathSelector"));
    if (textOf(selector).trimmed() != samplesFolder())
        selector->setProperty("text", samplesFolder());
    picture(QStringLiteral("reinstall-dialog"));
    if (!click(button(TestSupport::namedView(dialog),
                      QStringLiteral("ReinstallSamplesDialog.SaveButton"), QStringLiteral("SAVE")),
               QStringLiteral("SAVE"))
        || !expect(QStringLiteral("the reinstall dialog stayed open"),
                   [&] { return !TestSupport::namedView(dialog); }))
        return false;
    const QString second = projectName + QStringLiteral("_2");
    const QString secondFile = QDir(projectFolder(second)).filePath(second + ".project");
    if (!expect(
            QStringLiteral("REINSTALL made no project %1").arg(secondFile),
            [&] { return QFileInfo(secondFile).isFile(); }, longWaitMs))
        return false;
    if (!QFileInfo(QDir(projectFolder(projectName)).filePath(projectName + ".project")).isFile())
        fail(QStringLiteral("SAVE did not keep the first project"));
    if (!expect(QStringLiteral("the page does not show the pack installed again"),
                pageShowsInstalled, longWaitMs))
        return false;
    picture(QStringLiteral("pack-reinstalled"));
    // Both projects are in the project list: SAVE kept the first one there too.
    if (!menuEntry(QStringLiteral("Projects")))
        return false;
    for (const QString& name : { projectName, second }) {
        const QString card = QStringLiteral("ProjectView.") + name + QStringLiteral(".Card");
        expect(QStringLiteral("the projects page shows no card of %1").arg(name), [&] {
            return TestSupport::namedView(QStringLiteral("ProjectView"))
                && TestSupport::namedItem(card, ItemVisibility::Any);
        });
    }
    return true;
}

// Step 5.
bool localPackImported()
{
    note(QStringLiteral("sign out and in: the local pack"));
    if (!TestSupport::signOutThroughWindow()) {
        fail(QStringLiteral("signing out did not lead to the sign-in view"));
        return false;
    }
    if (!TestSupport::Road::enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password")))
        return false;
    const QDir folder(localPackFolder());
    const QString prefix = FixtureSdk::localSamplesPackPrefix(localPack());
    expect(QStringLiteral("the local pack's folder holds no project file"),
           [&] { return folder.exists(localProjectName + QStringLiteral(".project")); });
    for (const char* suffix : { "_x64", "_x64d" }) {
        const QString renamed = QStringLiteral("bin/") + localProjectName + QLatin1String(suffix);
        if (!folder.exists(renamed))
            fail(QStringLiteral("the local pack has no %1").arg(renamed));
        if (folder.exists(QStringLiteral("bin/") + prefix + QLatin1String(suffix)))
            fail(QStringLiteral("the local pack's %1 was not renamed").arg(prefix + suffix));
    }
    if (!showGridWith(localPack().name, longWaitMs) || !openPackPage(localPack().name))
        return false;
    if (!expect(QStringLiteral("the local pack's page does not show it installed"),
                pageShowsInstalled))
        return false;
    picture(QStringLiteral("local-pack"));
    return true;
}

void runScript()
{
    // Large enough to be seen together in the queue; padded before the catalogues, which give
    // the archives' sizes, are read at the sign-in.
    service->setArchiveSize(sdkId, qint64(4) << 20);
    service->setArchiveSize(QString::fromLatin1(FixtureSdk::samplesPackId(servedPack())),
                            qint64(2) << 20);
    desktop = new TestSupport::Road::OpenedFiles;
    // Each step needs the one before it.
    if (TestSupport::Road::enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password")))
        addSdkWithPack() && projectCreated() && runSample() && reinstallKeepingProject()
            && localPackImported();
    delete desktop;
    desktop = nullptr;
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

// Hard links keep the install root small; a copy where they cannot be made.
bool place(const QString& source, const QString& destination)
{
    QDir().mkpath(QFileInfo(destination).path());
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData())
        == 0)
        return true;
    return QFile::copy(source, destination)
        && QFile::setPermissions(destination,
                                 QFile::permissions(destination) | QFileDevice::ExeOwner);
}

// The test's own run: lays out the install root and starts the program there.
int layOutAndStart(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root(QDir::temp().filePath(QStringLiteral("samplespackroad-XXXXXX")));
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString program = root.filePath(QStringLiteral("quillane/") + QFileInfo(self).fileName());
    if (!root.isValid() || !place(self, program)
        || !place(QStringLiteral(QUILLANE_UNPACK_PROGRAM),
                  root.filePath(QStringLiteral("quillane/QuillaneUnpack")))
        || !FixtureSdk::buildLocalSamplesPack(
            root.filePath(QStringLiteral("samples_packs/") + localPack().name), localPack())) {
        std::fprintf(stderr, "the install root could not be laid out\n");
        return 2;
    }
    QStringList arguments;
    arguments << QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens"))
                     .absolutePath();
    QProcess installed;
    installed.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(installedVariable), QStringLiteral("1"));
    installed.setProcessEnvironment(environment);
    installed.start(program, arguments);
    if (!installed.waitForFinished(-1) || installed.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "the installed program did not end normally\n");
        return 1;
    }
    return installed.exitCode();
}

// The program started from the install root: a home of its own, the stand-in as the mirror of
// "quillane.xml" beside it, and the script above.
int runInstalled(int argc, char** argv)
{
    TestSupport::Road::setOutput(argc, argv, QStringLiteral("samplespackroad"));
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    homeDir = home.path();
    TestSupport::setHomeEnvironment(homeDir);
    TestSupport::keepLoopbackOffProxies();
    TestSupport::DevService stand;
    if (!stand.start(QProcess::ForwardedErrorChannel))
        return 2;
    service = &stand;
    QFile mirrors(QFileInfo(QString::fromLocal8Bit(argv[0]))
                      .absoluteDir()
                      .filePath(QStringLiteral("quillane.xml")));
    if (!mirrors.open(QIODevice::WriteOnly))
        return 2;
    mirrors.write("<quillane><api><mirror id=\"local\" name=\"Local stand-in\"><host>"
                  + stand.url().toString().toUtf8() + "</host></mirror></api></quillane>");
    mirrors.close();

    TestSupport::Road::startScript(runScript);
    char* arguments[] = { argv[0], nullptr };
    int count = 1;
    int result = 0;
    {
        Launcher launcher(count, arguments);
        result = launcher.run();
    }
    stand.stop();
    service = nullptr;
    std::fprintf(stdout, "%s\n", result == 0 ? "PASS" : "FAIL");
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(installedVariable))
        return runInstalled(argc, argv);
    return layOutAndStart(argc, argv);
}
