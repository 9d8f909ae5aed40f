// Runs the whole program against the developer-service stand-in and walks the add-on, asset and
// tools pages as a user does, through the views by object name:
//   1. an add-on-era SDK (2.14.0) as the default: "Addons" shows the stand-in's cards with their
//      pictures;
//   2. Install: the card is blocked while the queue shows the download; once installed, Open
//      Folder, the detail page and back;
//   3. an asset-era SDK (2.15.1) as the default: the menu moves to "Assets"; an installed asset
//      moves from "Available" to "Installed" with its local picture;
//   4. a deep link naming the asset, handed over by a second start, opens its detail page;
//   5. "Tools": only the greater version of a tool, DOWNLOAD, then OPEN and UNINSTALL;
//   6. the project side's package provider lists the installed add-on and asset;
//   7. signing out while an asset downloads and signing in again: its card is blocked again.
// The SDK folders are fixtures added as the SDK page's import does (the SDK road installs SDKs
// through the window). Exit code 0 when every step was seen.
#include "fixturesdk.h"
#include "launcher.h"
#include "project/packageprovider.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"
#include "testsupport/requestlog.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <cstdio>
#include <functional>

namespace {

using TestSupport::ItemVisibility;

const QString addonEraVersion = QStringLiteral("2.14.0");
const QString assetEraVersion = QStringLiteral("2.15.1");
const QString deepLinkAsset = QStringLiteral("forest_pack");
const QString assetId = QStringLiteral("forest_pack2.15.1linux");
const QString installedAddonId = QStringLiteral("river_kit2.14.0linux");
const QString installedAssetId = QStringLiteral("city_blocks2.15.1linux");

constexpr int longWaitMs = 120000;

QString homeDir;
QString programPath;
TestSupport::DevService* service = nullptr;
TestSupport::Road::OpenedFiles* opened = nullptr;

using TestSupport::Road::expect;
using TestSupport::Road::fail;
using TestSupport::Road::menuEntry;
using TestSupport::Road::note;

// The program of the first start, so that the road can look at its project side.
class RoadLauncher : public Launcher
{
public:
    RoadLauncher(int argc, char** argv)
        : Launcher(argc, argv)
    {
        current = this;
    }
    ~RoadLauncher() override { current = nullptr; }

    static RoadLauncher* current;
};

RoadLauncher* RoadLauncher::current = nullptr;

// The shown card of that title on the page, or null.
QQuickItem* card(const QString& view, const QString& delegate, const QString& title)
{
    for (QQuickItem* item : TestSupport::findNamedItems(TestSupport::namedView(view), delegate,
                                                        ItemVisibility::VisibleOnly)) {
        if (item->property("title").toString() == title)
            return item;
    }
    return nullptr;
}

QQuickItem* cardElement(QQuickItem* card, const QString& element)
{
    return card ? TestSupport::findNamedItem(card, element, ItemVisibility::VisibleOnly) : nullptr;
}

bool clickElement(QQuickItem* card, const QString& element)
{
    QQuickItem* item = cardElement(card, element);
    if (!item || !item->isEnabled() || !TestSupport::clickItem(item)) {
        fail(QStringLiteral("%1 cannot be clicked").arg(element));
        return false;
    }
    return true;
}

bool queueShowsDownload()
{
    return TestSupport::namedItem(QStringLiteral("Downloading"), ItemVisibility::VisibleOnly);
}

// An SDK folder made as the engine ships it and added as the SDK page's import does.
bool addSdk(const QString& version, quint16 internalVersion)
{
    FixtureSdk::Options options;
    options.version = version;
    options.internalVersion = internalVersion;
    const QString folder = QDir(homeDir).filePath(QStringLiteral("sdks/brenna-") + version);
    const std::optional<Pr::Sdk> built = FixtureSdk::build(folder, options);
    QObject* sdk = TestSupport::sdkPresenter();
    if (!built || !sdk || !QMetaObject::invokeMethod(sdk, "import", Q_ARG(QString, folder))) {
        fail(QStringLiteral("the SDK %1 could not be added").arg(version));
        return false;
    }
    bool made = false;
    expect(QStringLiteral("the SDK %1 could not be made the default").arg(version), [&] {
        QMetaObject::invokeMethod(sdk, "setDefaultSdk", Q_RETURN_ARG(bool, made),
                                  Q_ARG(QVariant, QVariant(built->id.toUtf8())));
        return made;
    });
    return made;
}

// Add-on archives come at `rate` bytes a second; pictures and the catalogues as fast as ever, so
// that a session still starts.
QJsonObject slowAddonDownloads(int rate)
{
    return QJsonObject { { QStringLiteral("rate"), rate },
                         { QStringLiteral("paths"),
                           QJsonArray { QStringLiteral("/downloadAddon") } } };
}

// Step 1.
bool addonCards()
{
    note(QStringLiteral("1. the add-on page of an add-on-era SDK"));
    if (!addSdk(addonEraVersion, 50) || !menuEntry(QStringLiteral("Addons")))
        return false;
    if (!expect(QStringLiteral("the add-on page shows no River Kit card"), [] {
            return card(QStringLiteral("AddonView"), QStringLiteral("AddonDelegate"),
                        QStringLiteral("River Kit"));
        }))
        return false;
    QQuickItem* picture
        = cardElement(card(QStringLiteral("AddonView"), QStringLiteral("AddonDelegate"),
                           QStringLiteral("River Kit")),
                      QStringLiteral("AddonDelegate.CardImage"));
    if (!expect(QStringLiteral("the River Kit card shows no picture of the stand-in"), [&] {
            return picture && picture->property("status").toInt() == 1
                && picture->property("source").toUrl().host() == QLatin1String("127.0.0.1");
        }))
        return false;
    TestSupport::Road::picture(QStringLiteral("catalogue-addons"));
    return true;
}

// Step 2.
bool installAddon()
{
    note(QStringLiteral("2. install an add-on"));
    // Slow enough to see the card blocked while the queue shows the download.
    service->fault(slowAddonDownloads(64 * 1024));
    const auto riverKit = [] {
        return card(QStringLiteral("AddonView"), QStringLiteral("AddonDelegate"),
                    QStringLiteral("River Kit"));
    };
    if (!clickElement(riverKit(), QStringLiteral("AddonDelegate.InstallButton")))
        return false;
    expect(QStringLiteral("the card is not blocked while its download runs"), [&] {
        QQuickItem* install
            = cardElement(riverKit(), QStringLiteral("AddonDelegate.InstallButton"));
        return install && !install->isEnabled() && queueShowsDownload();
    });
    TestSupport::Road::picture(QStringLiteral("catalogue-addon-downloading"));
    service->liftFaults();
    if (!expect(
            QStringLiteral("the add-on was not installed"),
            [&] {
                QQuickItem* open
                    = cardElement(riverKit(), QStringLiteral("AddonDelegate.OpenFolderButton"));
                QQuickItem* uninstall
                    = cardElement(riverKit(), QStringLiteral("AddonDelegate.UninstallButton"));
                // Enabled and laid out side by side (the footer places them on the next frame).
                return open && uninstall && open->isEnabled() && open->x() != uninstall->x();
            },
            longWaitMs))
        return false;
    opened->paths.clear();
    clickElement(riverKit(), QStringLiteral("AddonDelegate.OpenFolderButton"));
    if (!expect(
            QStringLiteral("Open Folder opened nothing"), [] { return !opened->paths.isEmpty(); },
            5000)
        || !QDir(opened->paths.constFirst()).exists())
        fail(QStringLiteral("Open Folder opened no folder: %1").arg(opened->paths.join(' ')));
    clickElement(riverKit(), QStringLiteral("AddonDelegate.Details"));
    if (!TestSupport::waitForView(QStringLiteral("Quil::AddonDetailView"),
                                  { QStringLiteral("AddonDetailView.OpenFolderButton"),
                                    QStringLiteral("AddonDetailView.UninstallButton") })) {
        fail(QStringLiteral("the detail page of the installed add-on did not show"));
        return false;
    }
    TestSupport::Road::picture(QStringLiteral("catalogue-addon-detail"));
    TestSupport::clickItem(TestSupport::namedItem(QStringLiteral("AddonView.BackButton"),
                                                  ItemVisibility::VisibleOnly));
    return expect(QStringLiteral("Back did not lead to the cards"), [] {
        return !TestSupport::namedView(QStringLiteral("Quil::AddonDetailView"))
            && TestSupport::namedView(QStringLiteral("Quil::AddonView"));
    });
}

// The card picture that the presenter keeps in an installed package's folder.
bool localPicture(const QString& kind, const QString& name)
{
    const QDir packages(QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                            .filePath(kind));
    for (const QString& folder : packages.entryList({ name + QStringLiteral("*") }, QDir::Dirs)) {
        const QDir images(packages.filePath(folder + QStringLiteral("/.meta/images")));
        if (!images.entryList({ name + QStringLiteral("_card.png") }, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

// Step 3.
bool installAsset()
{
    note(QStringLiteral("3. the asset page of an asset-era SDK"));
    if (!addSdk(assetEraVersion, 53))
        return false;
    if (!expect(QStringLiteral("the menu did not move to Assets"), [] {
            return TestSupport::namedView(QStringLiteral("AssetView"))
                && TestSupport::viewItem(QStringLiteral("NavigationMenu"),
                                         QStringLiteral("Assets"));
        }))
        return false;
    const auto cityBlocks = [] {
        return card(QStringLiteral("AssetView"), QStringLiteral("AssetDelegate"),
                    QStringLiteral("City Blocks"));
    };
    if (!expect(QStringLiteral("City Blocks is not on offer"), [&] {
            return cityBlocks()
                && TestSupport::namedItem(QStringLiteral("AssetView.AvailableHeading"),
                                          ItemVisibility::VisibleOnly);
        }))
        return false;
    if (!clickElement(cityBlocks(), QStringLiteral("AssetDelegate.InstallButton")))
        return false;
    if (!expect(
            QStringLiteral("City Blocks did not move to Installed with its local picture"),
            [&] {
                QQuickItem* installed = TestSupport::namedItem(
                    QStringLiteral("AssetView.InstalledHeading"), ItemVisibility::VisibleOnly);
                QQuickItem* picture
                    = cardElement(cityBlocks(), QStringLiteral("AssetDelegate.CardImage"));
                QQuickItem* open
                    = cardElement(cityBlocks(), QStringLiteral("AssetDelegate.OpenFolderButton"));
                QQuickItem* uninstall
                    = cardElement(cityBlocks(), QStringLiteral("AssetDelegate.UninstallButton"));
                return installed && picture && picture->property("status").toInt() == 1
                    && localPicture(QStringLiteral("assets"), QStringLiteral("city_blocks")) && open
                    && uninstall && open->x() != uninstall->x();
            },
            longWaitMs))
        return false;
    TestSupport::Road::picture(QStringLiteral("catalogue-assets"));
    return true;
}

// Step 4.
bool deepLink()
{
    note(QStringLiteral("4. a deep link from a second start"));
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(programPath,
                 { QStringLiteral("second-start"),
                   QStringLiteral("ruradidoza://navigate/?asset=") + deepLinkAsset });
    if (!expect(QStringLiteral("the second start did not end"),
                [&] { return second.state() == QProcess::NotRunning; }))
        return false;
    if (second.exitCode() != 0)
        fail(QStringLiteral("the second start ended with %1").arg(second.exitCode()));
    if (!TestSupport::waitForView(QStringLiteral("Quil::AssetDetailView"),
                                  { QStringLiteral("AssetDetailView.Title") })) {
        fail(QStringLiteral("the deep link opened no asset page"));
        return false;
    }
    QObject* page = TestSupport::namedView(QStringLiteral("Quil::AssetDetailView"));
    const QVariant record = page->property("recordId");
    if (record.toString() != assetId)
        fail(QStringLiteral("the deep link opened %1").arg(record.toString()));
    TestSupport::Road::picture(QStringLiteral("catalogue-deep-link"));
    return true;
}

// Step 5.
bool tools()
{
    note(QStringLiteral("5. tools"));
    if (!menuEntry(QStringLiteral("Tools")))
        return false;
    const QString newer = QStringLiteral("Tools.tool_profiler1.2linux");
    if (!TestSupport::waitForView(QStringLiteral("ToolsView"), { newer + ".Download" })) {
        fail(QStringLiteral("the greater Profiler version is not on offer"));
        return false;
    }
    if (TestSupport::namedItem(QStringLiteral("Tools.tool_profiler1.0linux"),
                               ItemVisibility::VisibleOnly))
        fail(QStringLiteral("the smaller Profiler version is on offer too"));
    TestSupport::Road::picture(QStringLiteral("catalogue-tools"));
    TestSupport::clickItem(
        TestSupport::namedItem(newer + ".Download", ItemVisibility::VisibleOnly));
    if (!expect(
            QStringLiteral("the tool was not installed"),
            [&] {
                QQuickItem* open
                    = TestSupport::namedItem(newer + ".Open", ItemVisibility::VisibleOnly);
                QQuickItem* uninstall
                    = TestSupport::namedItem(newer + ".Uninstall", ItemVisibility::VisibleOnly);
                return open && uninstall && open->isEnabled() && open->x() != uninstall->x();
            },
            longWaitMs))
        return false;
    opened->paths.clear();
    TestSupport::clickItem(TestSupport::namedItem(newer + ".Open", ItemVisibility::VisibleOnly));
    expect(
        QStringLiteral("OPEN opened nothing"), [] { return !opened->paths.isEmpty(); }, 5000);
    TestSupport::clickItem(
        TestSupport::namedItem(newer + ".Uninstall", ItemVisibility::VisibleOnly));
    return expect(
        QStringLiteral("the tool was not uninstalled"),
        [&] { return TestSupport::namedItem(newer + ".Download", ItemVisibility::VisibleOnly); },
        longWaitMs);
}

// Step 6.
bool projectSide()
{
    note(QStringLiteral("6. the project side sees the add-on and the asset"));
    const Pr::PackageProvider* packages
        = RoadLauncher::current ? RoadLauncher::current->packageProvider() : nullptr;
    if (!packages) {
        fail(QStringLiteral("no package provider"));
        return false;
    }
    QStringList addons;
    for (const Pr::Addon& addon : packages->getAddons())
        addons << addon.id;
    QStringList assets;
    for (const Pr::Asset& asset : packages->getAssets())
        assets << asset.id;
    const auto path = packages->getAssetPath(installedAssetId);
    bool ok = true;
    if (addons != QStringList { installedAddonId }) {
        fail(QStringLiteral("the project side lists the add-ons %1").arg(addons.join(' ')));
        ok = false;
    }
    if (assets != QStringList { installedAssetId } || !path || !QDir(*path).exists()) {
        fail(QStringLiteral("the project side lists the assets %1").arg(assets.join(' ')));
        ok = false;
    }
    return ok;
}

// How many sign-ins the stand-in was asked for.
int signInRequests()
{
    return TestSupport::requestsTo(service->log(), QStringLiteral("/login")).size();
}

// Step 7.
bool signOutMidDownload()
{
    note(QStringLiteral("7. sign out while an asset downloads, then sign in again"));
    if (!menuEntry(QStringLiteral("Assets")))
        return false;
    const auto forestPack = [] {
        return card(QStringLiteral("AssetView"), QStringLiteral("AssetDelegate"),
                    QStringLiteral("Forest Pack"));
    };
    const auto blocked = [&] {
        QQuickItem* install
            = cardElement(forestPack(), QStringLiteral("AssetDelegate.InstallButton"));
        return install && !install->isEnabled() && queueShowsDownload();
    };
    service->fault(QJsonObject {
        { QStringLiteral("rate"), 64 * 1024 },
        { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadAsset") } } });
    if (!expect(QStringLiteral("Forest Pack is not on offer"), [&] { return forestPack(); }))
        return false;
    // Its card lies below the installed one, under the fold of the window.
    if (!TestSupport::pressItem(
            cardElement(forestPack(), QStringLiteral("AssetDelegate.InstallButton")))) {
        fail(QStringLiteral("Forest Pack cannot be installed"));
        return false;
    }
    if (!expect(QStringLiteral("the Forest Pack card is not blocked while it downloads"), blocked))
        return false;
    if (!TestSupport::signOutThroughWindow()) {
        fail(QStringLiteral("signing out did not lead to the sign-in view"));
        return false;
    }
    const int signInsBefore = signInRequests();
    if (!TestSupport::signInThroughWindow(QStringLiteral("demo"), QStringLiteral("demo-password"),
                                          longWaitMs)) {
        fail(QStringLiteral("signing in again did not lead to the main view (%1 requests)")
                 .arg(signInRequests() - signInsBefore));
        return false;
    }
    // A new session opens on its first page.
    if (!menuEntry(QStringLiteral("Assets")))
        return false;
    bool ok = expect(QStringLiteral("the Forest Pack card is not blocked again"), blocked);
    TestSupport::Road::picture(QStringLiteral("catalogue-signed-in-again"));
    service->liftFaults();
    ok = expect(
             QStringLiteral("the restored download did not install Forest Pack"),
             [&] {
                 return cardElement(forestPack(), QStringLiteral("AssetDelegate.OpenFolderButton"));
             },
             longWaitMs)
        && ok;
    return ok;
}

void runScript()
{
    // Large enough to watch their downloads; padded before the catalogues, which give the
    // archives' sizes, are read at the sign-in.
    service->setArchiveSize(QStringLiteral("river_kit2.14.0linux"), qint64(1) << 20);
    service->setArchiveSize(assetId, qint64(4) << 20);
    opened = new TestSupport::Road::OpenedFiles;
    // Each step needs the one before it.
    if (TestSupport::Road::enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password")))
        addonCards() && installAddon() && installAsset() && deepLink() && tools() && projectSide()
            && signOutMidDownload();
    delete opened;
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    // A second start of the same program (same path, same home) hands its link over and ends.
    if (argc > 2 && qstrcmp(argv[1], "second-start") == 0) {
        char* arguments[] = { argv[0], argv[2], nullptr };
        int count = 2;
        Launcher launcher(count, arguments);
        return launcher.run();
    }
    TestSupport::Road::setOutput(argc, argv, QStringLiteral("cataloguewindow"));
    programPath = QString::fromLocal8Bit(argv[0]);

    TestSupport::StandInProgram program;
    if (!program.setUp(QStringLiteral("Local stand-in")))
        return 2;
    service = &program.service();
    homeDir = program.homePath();
    TestSupport::Road::startScript(runScript);
    const int result = program.run<RoadLauncher>(argv[0]);
    std::fprintf(stdout, "%s\n", result == 0 ? "PASS" : "FAIL");
    return result;
}
