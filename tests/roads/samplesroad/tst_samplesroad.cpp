// Runs the whole program against the developer-service stand-in and walks the samples, demos and
// documentation of one SDK as a user does, through the views by object name:
//   1. ADD SDK, then the popup's link to an SDK already on disk: an SDK with a script and a C++
//      sample (internal version below 57, so the demos sit under Samples) becomes the default;
//   2. the samples hub, SCRIPT, the "basics" category, Run on the hovered sample: the SDK's
//      program (a stand-in) is started with the sample's arguments; C++ API, Edit in IDE: the
//      sample's project file goes to the desktop's handler, here a stand-in IDE;
//   3. a demo and the offline documentation installed from their pages;
//   4. the SDK uninstalled from its card with "Remove demo projects and documentation": the
//      demo's and the documentation's folders go, the knowledge card offers INSTALL again, and
//      with the SDK added again the demo's card offers Install again.
// Exit code 0 when every step was seen.
#include "fixtureprograms.h"
#include "fixturesdk.h"
#include "launcher.h"
#include "qmlutils/filedialogwrapper.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/standinrecords.h"
#include "testsupport/windowdriver.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

using TestSupport::ItemVisibility;
using TestSupport::waitForStandInRecord;

const QString sdkVersion = QStringLiteral("2.14.0");
const QByteArray demoId = "harbor2.14.0linux";
const QString demoCardName
    = QStringLiteral("Main.Loader.MainView.Content.Loader.DemoView.Content.DemoDelegate.Card");
constexpr int longWaitMs = 120000;

QString homeDir;

using TestSupport::Road::click;
using TestSupport::Road::expect;
using TestSupport::Road::fail;
using TestSupport::Road::menuEntry;
using TestSupport::Road::picture;

QQuickItem* visible(const QString& name)
{
    return TestSupport::namedItem(name, ItemVisibility::VisibleOnly);
}

QQuickItem* part(QQuickItem* within, const QString& name)
{
    return within ? TestSupport::findNamedItem(within, name, ItemVisibility::VisibleOnly) : nullptr;
}

// The desktop's handler of local files. While the C++ sample is edited it opens what it is handed
// with a stand-in IDE, as a desktop whose file association names an IDE does.
TestSupport::Road::OpenedFiles* desktop = nullptr;
QString ide;
QString ideRecord;

void openWithIde(const QString& path)
{
    QProcess process;
    process.setProgram(ide);
    process.setArguments({ path });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(FixtureSdk::recordVariable()), ideRecord);
    process.setProcessEnvironment(environment);
    process.startDetached();
}

// Where the next stand-in program the program starts writes down how it was started.
QString nextRecord()
{
    return TestSupport::nextStandInRecord(homeDir);
}

// The folders the import dialog answers, in turn.
auto importFolders = std::make_shared<QStringList>();

QList<QQuickItem*> sdkCards()
{
    return TestSupport::findNamedItems(TestSupport::namedView(QStringLiteral("SdkView")),
                                       QStringLiteral("SdkDelegate"), ItemVisibility::VisibleOnly);
}

// Builds a fixture SDK with samples into `folder` and adds it through the add-SDK popup's import
// link; true once its card shows as the default.
bool importSdk(const QString& folder)
{
    FixtureSdk::Options options;
    options.version = sdkVersion;
    options.internalVersion = 52;
    const std::optional<Pr::Sdk> built
        = FixtureSdk::build(folder, FixtureSdk::withSamples(options));
    if (!built) {
        fail(QStringLiteral("the fixture SDK could not be written"));
        return false;
    }
    *importFolders << folder;
    if (!menuEntry(QStringLiteral("Sdks"))
        || !click(visible(QStringLiteral("SdkView.AddSdkButton")), QStringLiteral("ADD SDK")))
        return false;
    if (!TestSupport::waitForView(QStringLiteral("AddSdkPopup"),
                                  { QStringLiteral("AddSdkPopup.ImportText") })) {
        fail(QStringLiteral("the add-SDK popup did not show"));
        return false;
    }
    if (!TestSupport::clickLink(TestSupport::viewItem(QStringLiteral("AddSdkPopup"),
                                                      QStringLiteral("AddSdkPopup.ImportText")))) {
        fail(QStringLiteral("the popup's import link cannot be clicked"));
        return false;
    }
    if (!expect(QStringLiteral("the import dialog was not asked"),
                [] { return importFolders->isEmpty(); }))
        return false;
    // The popup stays open once the folder is added: its close button closes it.
    if (!click(TestSupport::viewItem(QStringLiteral("AddSdkPopup"), QStringLiteral("Close")),
               QStringLiteral("the add-SDK popup's close button"))
        || !expect(QStringLiteral("the add-SDK popup did not close"),
                   [] { return !TestSupport::namedPopup(QStringLiteral("AddSdkPopup")); }))
        return false;
    return expect(QStringLiteral("the imported SDK is not the default"), [&] {
        for (QQuickItem* card : sdkCards()) {
            if (card->property("sdkId").toString() == built->id)
                return part(card, QStringLiteral("SdkDelegate.DefaultMarker")) != nullptr;
        }
        return false;
    });
}

// Opens the category of the samples page `hubCard` and hovers its sample `sample`; the sample's
// element, or null.
QQuickItem* hoveredSample(const QString& hubCard, const QString& category, const QString& sample)
{
    if (!menuEntry(QStringLiteral("Samples")))
        return nullptr;
    if (!TestSupport::waitForView(QStringLiteral("SampleView"),
                                  { QStringLiteral("SampleView.") + hubCard })) {
        fail(QStringLiteral("the samples hub does not show %1").arg(hubCard));
        return nullptr;
    }
    if (!click(visible(QStringLiteral("SampleView.") + hubCard), hubCard))
        return nullptr;
    const QString card = QStringLiteral("CategoryListElement.%1.Card").arg(category);
    if (!TestSupport::waitForView(QStringLiteral("SampleCategoryView"), { card })) {
        fail(QStringLiteral("%1 does not list the category %2").arg(hubCard, category));
        return nullptr;
    }
    if (!click(visible(card), card))
        return nullptr;
    const QString element = QStringLiteral("SampleListElement.") + sample;
    if (!expect(QStringLiteral("the category %1 does not open").arg(category),
                [&] { return visible(element) != nullptr; }))
        return nullptr;
    QQuickItem* item = visible(element);
    // Moved onto again until it takes the hover: the opened list may still be settling.
    if (!expect(QStringLiteral("the sample %1 cannot be hovered").arg(sample),
                [&] { return TestSupport::hoverItem(item) && item->property("hovered").toBool(); }))
        return nullptr;
    return item;
}

// Hovers the sample's element again and clicks its button: the buttons show only while hovered.
bool clickWhileHovered(QQuickItem* sample, const QString& button, const QString& what)
{
    if (!expect(QStringLiteral("the hovered sample shows no %1").arg(what),
                [&] { return TestSupport::hoverItem(sample) && part(sample, button) != nullptr; }))
        return false;
    return click(part(sample, button), what);
}

// Step 1.
bool addSdk()
{
    if (!importSdk(QDir(homeDir).filePath(QStringLiteral("sdks/brenna-") + sdkVersion)))
        return false;
    picture(QStringLiteral("sdk-imported"));
    return true;
}

// Step 2.
bool samples()
{
    QQuickItem* hello = hoveredSample(QStringLiteral("Script"), QStringLiteral("basics"),
                                      QStringLiteral("hello"));
    if (!hello)
        return false;
    const QString run = QStringLiteral("SampleListElement.hello.Run");
    if (!expect(QStringLiteral("the hovered script sample shows no Run"),
                [&] { return part(hello, run) != nullptr; }))
        return false;
    const QString edit = QStringLiteral("SampleListElement.hello.Edit");
    if (!part(hello, edit) || part(hello, edit)->property("text").toString() != "Edit Content")
        fail(QStringLiteral("the script sample's edit button does not read Edit Content"));
    picture(QStringLiteral("samples-script"));
    QString record = nextRecord();
    if (!clickWhileHovered(hello, run, QStringLiteral("Run")))
        return false;
    std::optional<FixtureSdk::StandInRecord> started = waitForStandInRecord(record);
    if (!started) {
        fail(QStringLiteral("Run started no program"));
    } else {
        const QString arguments = started->arguments.join(QLatin1Char(' '));
        if (QFileInfo(started->program).fileName() != QLatin1String("main_x64")
            || !arguments.contains(FixtureSdk::FixtureSamples::scriptPath())
            || !arguments.endsWith(QLatin1String("-hello 1")))
            fail(QStringLiteral("Run started %1 %2").arg(started->program, arguments));
    }

    QQuickItem* api = hoveredSample(QStringLiteral("CppApi"), QStringLiteral("api"),
                                    QStringLiteral("hello_api"));
    if (!api)
        return false;
    const QString ideButton = QStringLiteral("SampleListElement.hello_api.Edit");
    if (!expect(QStringLiteral("the hovered C++ sample shows no Edit in IDE"), [&] {
            QQuickItem* button = part(api, ideButton);
            return button && button->property("text").toString() == QLatin1String("Edit in IDE");
        }))
        return false;
    picture(QStringLiteral("samples-cpp"));
    desktop->paths.clear();
    desktop->onOpened = openWithIde;
    const bool clicked = clickWhileHovered(api, ideButton, QStringLiteral("Edit in IDE"));
    started = clicked ? waitForStandInRecord(ideRecord) : std::nullopt;
    desktop->onOpened = nullptr;
    if (!clicked)
        return false;
    const QString project = QDir(homeDir).filePath(
        QStringLiteral("sdks/brenna-") + sdkVersion + QLatin1Char('/')
        + FixtureSdk::FixtureSamples::cppPath() + QStringLiteral("/CMakeLists.txt"));
    if (!started || started->arguments != QStringList { project })
        fail(QStringLiteral("the IDE was not started with %1: %2")
                 .arg(project, started ? started->arguments.join(QLatin1Char(' ')) : QString()));
    return true;
}

QQuickItem* demoCard()
{
    for (QQuickItem* item :
         TestSupport::findNamedItems(TestSupport::namedView(QStringLiteral("DemoView")),
                                     demoCardName, ItemVisibility::VisibleOnly)) {
        if (item->property("demoId").toString() == QString::fromLatin1(demoId))
            return item;
    }
    return nullptr;
}

bool showDemos()
{
    return menuEntry(QStringLiteral("Samples")) && menuEntry(QStringLiteral("SamplesDemos"))
        && expect(QStringLiteral("the demo page shows no card of %1").arg(QString(demoId)),
                  [] { return demoCard() != nullptr; });
}

QQuickItem* knowledgeButton(const QString& name)
{
    return visible(QStringLiteral("KnowledgeView.") + name + QStringLiteral("Button"));
}

QString demoFolder;
QString docFolder;

// Step 3.
bool installDemoAndDocs()
{
    if (!showDemos()
        || !click(part(demoCard(), QStringLiteral("Install")), QStringLiteral("Install")))
        return false;
    if (!expect(
            QStringLiteral("the demo was not installed"),
            [] {
                QQuickItem* open = part(demoCard(), QStringLiteral("OpenFolder"));
                return open && open->isEnabled();
            },
            longWaitMs))
        return false;
    desktop->paths.clear();
    click(part(demoCard(), QStringLiteral("OpenFolder")), QStringLiteral("Open Folder"));
    if (!expect(QStringLiteral("Open Folder opened nothing"),
                [] { return !desktop->paths.isEmpty(); }))
        return false;
    demoFolder = desktop->paths.constFirst();
    picture(QStringLiteral("demos-installed"));

    if (!menuEntry(QStringLiteral("Knowledge")))
        return false;
    if (!expect(QStringLiteral("OFFLINE DOCS offers no install"), [] {
            return knowledgeButton(QStringLiteral("Install"))
                && knowledgeButton(QStringLiteral("Install"))->isEnabled();
        }))
        return false;
    click(knowledgeButton(QStringLiteral("Install")), QStringLiteral("INSTALL"));
    if (!expect(
            QStringLiteral("the documentation was not installed"),
            [] {
                return knowledgeButton(QStringLiteral("Open"))
                    && knowledgeButton(QStringLiteral("Open"))->isEnabled();
            },
            longWaitMs))
        return false;
    desktop->paths.clear();
    click(knowledgeButton(QStringLiteral("Open")), QStringLiteral("OPEN"));
    if (!expect(QStringLiteral("OPEN opened nothing"), [] { return !desktop->paths.isEmpty(); }))
        return false;
    docFolder = QFileInfo(desktop->paths.constFirst()).path();
    picture(QStringLiteral("knowledge-installed"));
    if (!QDir(demoFolder).exists() || !QDir(docFolder).exists()) {
        fail(QStringLiteral("the demo (%1) or the documentation (%2) has no folder")
                 .arg(demoFolder, docFolder));
        return false;
    }
    return true;
}

// Step 4.
bool uninstallSdk()
{
    if (!menuEntry(QStringLiteral("Sdks"))
        || !expect(QStringLiteral("the SDK page shows no card"),
                   [] { return !sdkCards().isEmpty(); })
        || !click(part(sdkCards().constFirst(), QStringLiteral("SdkDelegate.UninstallButton")),
                  QStringLiteral("Uninstall")))
        return false;
    const QString dialog = QStringLiteral("UninstallDialog");
    const QString removeBox = QStringLiteral("UninstallDialog.RemoveDemoAndDocsCheckBox");
    if (!TestSupport::waitForView(dialog,
                                  { removeBox, QStringLiteral("UninstallDialog.AcceptButton") })) {
        fail(QStringLiteral("the uninstall dialog did not show"));
        return false;
    }
    // The only SDK of its version: its demos and documentation are offered for removal at once.
    if (!TestSupport::viewItem(dialog, removeBox)->property("checked").toBool())
        fail(QStringLiteral("the removal of demos and documentation is not ticked"));
    picture(QStringLiteral("uninstall-dialog"));
    click(TestSupport::viewItem(dialog, QStringLiteral("UninstallDialog.AcceptButton")),
          QStringLiteral("UNINSTALL"));
    if (!expect(
            QStringLiteral("the SDK's card stayed"), [] { return sdkCards().isEmpty(); },
            longWaitMs))
        return false;
    expect(
        QStringLiteral("the demo's folder stayed"), [] { return !QDir(demoFolder).exists(); },
        longWaitMs);
    expect(
        QStringLiteral("the documentation's folder stayed"),
        [] { return !QDir(docFolder).exists(); }, longWaitMs);

    if (!menuEntry(QStringLiteral("Knowledge")))
        return false;
    expect(QStringLiteral("the knowledge card does not offer INSTALL again"), [] {
        return knowledgeButton(QStringLiteral("Install"))
            && !knowledgeButton(QStringLiteral("Uninstall"))
            && knowledgeButton(QStringLiteral("Open"))
            && !knowledgeButton(QStringLiteral("Open"))->isEnabled();
    });
    picture(QStringLiteral("knowledge-after-uninstall"));

    // The demo's card shows under an SDK of its version only: add the SDK again.
    if (!importSdk(QDir(homeDir).filePath(QStringLiteral("sdks/again-") + sdkVersion))
        || !showDemos())
        return false;
    expect(QStringLiteral("the demo's card does not offer Install again"), [] {
        QQuickItem* install = part(demoCard(), QStringLiteral("Install"));
        return install && install->isEnabled() && !part(demoCard(), QStringLiteral("OpenFolder"));
    });
    picture(QStringLiteral("demos-after-uninstall"));
    return true;
}

void runScript()
{
    ide = QDir(homeDir).filePath(QStringLiteral("ide/fixture-ide"));
    ideRecord = QDir(homeDir).filePath(QStringLiteral("ide-record.txt"));
    desktop = new TestSupport::Road::OpenedFiles;
    QmlUtils::FileDialogWrapper::setTestDialogHook(
        [](const QmlUtils::FileDialogWrapper& asking) -> std::optional<QString> {
            if (!asking.selectDirectory() || importFolders->isEmpty())
                return std::nullopt;
            return importFolders->takeFirst();
        });
    if (!FixtureSdk::writeStandInProgram(ide))
        fail(QStringLiteral("the stand-in IDE could not be written"));
    // Each step needs the one before it.
    else if (TestSupport::Road::enterMainView(QStringLiteral("demo"),
                                              QStringLiteral("demo-password")))
        addSdk() && samples() && installDemoAndDocs() && uninstallSdk();
    QmlUtils::FileDialogWrapper::setTestDialogHook({});
    delete desktop;
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    return TestSupport::Road::run<Launcher>(
        argc, argv, QStringLiteral("samplesroad"), runScript,
        [](TestSupport::DevService&, const QString& home) { homeDir = home; });
}
