// Runs the whole program against the developer-service stand-in and walks the Templates page as
// a user does, through the views by object name:
//   1. signed in with no projects, the Templates page opens with Base, Vr and Aviation;
//   2. "More..." in a card's versions menu until the last page, then it goes;
//   3. the information popup: a version chosen, DOWNLOAD, a folder picked, DOWNLOAD; the queue
//      shows the download; then the check mark, "UNINSTALL" and the local card picture;
//   4. Delete in the versions menu: the folder goes, the row stays, not installed;
//   5. a template folder imported (no control asks for one: the presenter's import), then an
//      SDK folder that carries a template through the add-SDK popup's import: its template shows,
//      and goes when the SDK is removed;
//   6. the create dialog: the SDK box with "More", Engine, API and Precision, the notes.
// Exit code 0 when every step was seen.
#include "fixturesdk.h"
#include "launcher.h"
#include "qmlutils/filedialogwrapper.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QUrl>

#include <cstdio>

namespace {

using TestSupport::ItemVisibility;

// Runs six step functions as one chain in runScript(), each leaving the window and the disk as the
// next one needs them, so their order is fixed. Steps find items by object name through named()
// and card(), and report through expect() and fail(). A step returns false when the next could not
// go on; lesser checks are reported and passed over. The steps share homeDir and service, both set
// in main(), and the file dialog hook, which answers in place of a user picking a folder and is
// cleared at the end.
constexpr int longWaitMs = 120000;
// The version that download() installs and deleteVersion() removes. It is the tail of several
// object names, such as TemplateVersionsMenu.Row.2.21.0.0_2.
const QString chosenVersion = QStringLiteral("2.21.0.0_2");
// Put together from template_, the name vr, chosenVersion and linux. It has to name the same
// version as chosenVersion, because runScript() sizes the archive by this id while download()
// picks the row by version.
const QString chosenId = QStringLiteral("template_vr2.21.0.0_2linux");

QString homeDir;
// Not owned here. It has to be set before runScript() starts, whose first statement already uses
// it.
TestSupport::DevService* service = nullptr;

using TestSupport::Road::click;
using TestSupport::Road::expect;
using TestSupport::Road::fail;
using TestSupport::Road::picture;

QQuickItem* named(const QString& name)
{
    return TestSupport::namedItem(name, ItemVisibility::VisibleOnly);
}

// Unlike named(), which looks once, this waits for the item to show. If it never does, click() is
// handed null together with the name.
bool clickNamed(const QString& name)
{
    QQuickItem* item = nullptr;
    TestSupport::waitUntil([&] { return (item = named(name)) != nullptr; });
    return click(item, name);
}

QObject* templatePresenter()
{
    return TestSupport::qmlSingleton(nullptr, "com.corvane.quillane", 1, 0, "Template");
}

// Gives null as well while the list has no delegate for the card, which is why the steps call
// reveal() before they use one.
QQuickItem* card(const QString& name)
{
    return named(QStringLiteral("TemplateCard.") + name);
}

// Scrolls the page until the card of the template shows at the top; false when it never comes.
bool reveal(const QString& name)
{
    QQuickItem* list = named(QStringLiteral("TemplateView.Categories"));
    if (!list)
        return false;
    // The list's contentY counts in the coordinates of its content item, so the card's position is
    // mapped to that item and not to the list.
    auto* content = qvariant_cast<QQuickItem*>(list->property("contentItem"));
    // The search only goes down, so it has to start at the top; a card above the current position
    // would be missed otherwise.
    list->setProperty("contentY", 0);
    for (int step = 0; step < 50; ++step) {
        // Lets the list react to the new contentY before the lookup, so that delegates for the
        // rows scrolled into range can exist.
        QCoreApplication::processEvents();
        if (QQuickItem* found = TestSupport::findNamedItem(
                list, QStringLiteral("TemplateCard.") + name, ItemVisibility::VisibleOnly)) {
            // Leaves a margin of 18 above the card: one at 900 in the content sets contentY to
            // 882.
            list->setProperty("contentY", found->mapToItem(content, QPointF()).y() - 18);
            return TestSupport::waitUntil([] { return true; }, 200);
        }
        // Comes after the lookup, so the end of the list has been searched before the card is
        // given up. The loop's own bound is 50 steps of 300, or 15000.
        if (list->property("atYEnd").toBool())
            return false;
        list->setProperty("contentY", list->property("contentY").toReal() + 300);
    }
    return false;
}

// The categories the page lists, top down (from its model: the rows below the fold have no
// delegate yet).
QStringList categories()
{
    QStringList names;
    QQuickItem* list = named(QStringLiteral("TemplateView.Categories"));
    // A missing page or a model of another type gives null and so an empty list, which catalogue()
    // sees as a mismatch.
    auto* model = list ? qvariant_cast<QAbstractItemModel*>(list->property("model")) : nullptr;
    if (!model)
        return names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(Qt::DisplayRole).toString();
    return names;
}

// Opens nothing: it reads the popup object out of a property of its owner, such as versionsMenu or
// infoPopup of a card. The result is null for a null owner or a property that holds no object.
QObject* openPopup(QQuickItem* owner, const char* property)
{
    return owner ? qvariant_cast<QObject*>(owner->property(property)) : nullptr;
}

// Scrolls the card into view first, since the button is only found while it is visible. The menu
// stays open on return, and the caller has to close it or go on in it.
bool openVersionsMenu(const QString& name)
{
    if (!reveal(name)) {
        fail(QStringLiteral("the card of %1 is not on the page").arg(name));
        return false;
    }
    if (!clickNamed(QStringLiteral("TemplateCard.%1.VersionsButton").arg(name)))
        return false;
    return expect(QStringLiteral("the versions menu of %1 did not open").arg(name), [] {
        return TestSupport::namedView(QStringLiteral("TemplateVersionsMenu")) != nullptr;
    });
}

// The wait runs even when no popup object was found, so what counts is that the view is gone. A
// popup that stays is reported, but the calling step goes on.
void closePopup(QQuickItem* owner, const char* property, const QString& view)
{
    if (QObject* popup = openPopup(owner, property))
        QMetaObject::invokeMethod(popup, "close");
    expect(view + QStringLiteral(" did not close"), [&] { return !TestSupport::namedView(view); });
}

// Step 1.
bool catalogue()
{
    if (!TestSupport::waitForView(QStringLiteral("TemplateView"),
                                  { QStringLiteral("TemplateView.Categories") }, longWaitMs)) {
        fail(QStringLiteral("the Templates page did not open at sign-in"));
        return false;
    }
    // Compares names and order at once, so an additional category or a different order fails as
    // well.
    if (!expect(QStringLiteral("the categories are not Base, Vr, Aviation"), [] {
            return categories()
                == QStringList { QStringLiteral("Base"), QStringLiteral("Vr"),
                                 QStringLiteral("Aviation") };
        }))
        return false;
    expect(QStringLiteral("the VR card did not show"), [] { return card(QStringLiteral("vr")); });
    picture(QStringLiteral("templates-page"));
    return true;
}

// Step 2.
bool morePages()
{
    if (!openVersionsMenu(QStringLiteral("vr")))
        return false;
    const QString more = QStringLiteral("TemplateVersionsMenu.MoreButton");
    int pages = 0;
    // The limit of 10 ends the loop should the button never go; the check after the loop then
    // reports that it stayed. The button is looked up again for each round, as it can go while a
    // page loads.
    while (named(more) && pages < 10) {
        click(named(more), QStringLiteral("More..."));
        ++pages;
        // The spinner first, then the next rows with "More..." again or nothing.
        expect(QStringLiteral("the page %1 did not load").arg(pages),
               [] { return !named(QStringLiteral("TemplateVersionsMenu.Spinner")); });
    }
    // Without this check a menu that never had the button would pass, because the loop would
    // simply not run.
    if (pages == 0)
        fail(QStringLiteral("the versions menu offered no \"More...\""));
    if (named(more))
        fail(QStringLiteral("\"More...\" stayed after the last page"));
    // The versions of the last page are in the menu; other-OS versions are not.
    expect(QStringLiteral("the last page's version is not listed"),
           [] { return named(QStringLiteral("TemplateVersionsMenu.Row.2.22.0.2_1")); });
    picture(QStringLiteral("templates-versions-menu"));
    closePopup(card(QStringLiteral("vr")), "versionsMenu", QStringLiteral("TemplateVersionsMenu"));
    return true;
}

// Step 3.
bool download()
{
    const QString folder = QDir(homeDir).filePath(QStringLiteral("Templates"));
    QDir().mkpath(folder);
    // The lambda holds its own copy of the folder because it outlives this function: the hook
    // stays set until imports() replaces it.
    QmlUtils::FileDialogWrapper::setTestDialogHook(
        [folder](const QmlUtils::FileDialogWrapper&) -> std::optional<QString> { return folder; });
    // Slow enough to see the download in the queue.
    service->fault(QJsonObject {
        { QStringLiteral("rate"), 64 * 1024 },
        { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadTemplate") } } });

    // A click on the card, on its picture.
    if (!reveal(QStringLiteral("vr"))
        || !click(card(QStringLiteral("vr")), QStringLiteral("the VR card"))
        || !TestSupport::waitForView(QStringLiteral("TemplateInfoPopup"),
                                     { QStringLiteral("TemplateInfoPopup.InstallButton") })) {
        fail(QStringLiteral("the information popup did not open"));
        return false;
    }
    // The version is chosen before the button is read, because the button's text is then checked
    // as that of the chosen version: DOWNLOAD here, UNINSTALL once it is installed.
    if (!clickNamed(QStringLiteral("TemplateInfoVersionsTable.Radio.") + chosenVersion))
        return false;
    QQuickItem* install = named(QStringLiteral("TemplateInfoPopup.InstallButton"));
    if (!install || install->property("text").toString() != QLatin1String("DOWNLOAD")) {
        fail(QStringLiteral("the chosen version offers no DOWNLOAD"));
        return false;
    }
    picture(QStringLiteral("templates-info"));
    click(install, QStringLiteral("DOWNLOAD"));
    if (!TestSupport::waitForView(QStringLiteral("TemplateInstallDialog"),
                                  { QStringLiteral("TemplateInstallDialog.DownloadButton") })) {
        fail(QStringLiteral("the download dialog did not open"));
        return false;
    }
    // The click leads to the hook set above, which answers with the folder; the selector's text
    // then shows whether the answer reached the dialog.
    clickNamed(QStringLiteral("BrowseButton"));
    QQuickItem* selector = named(QStringLiteral("TemplateInstallDialog.PathSelector"));
    if (!selector || selector->property("text").toString() != folder)
        fail(QStringLiteral("the folder picked is not in the dialog"));
    picture(QStringLiteral("templates-download-dialog"));
    clickNamed(QStringLiteral("TemplateInstallDialog.DownloadButton"));
    expect(QStringLiteral("the download dialog stayed"),
           [] { return !TestSupport::namedView(QStringLiteral("TemplateInstallDialog")); });
    // Looked for while the transfer is still slowed down; at full speed the entry could be gone
    // before it is seen.
    expect(QStringLiteral("the queue does not show the download"),
           [] { return named(QStringLiteral("Downloading")) != nullptr; });
    picture(QStringLiteral("templates-downloading"));
    // Lifted only after the queue was seen. The archive is 1 << 19 = 524288 in size, eight times
    // the rate of 64 * 1024 = 65536, which leaves time for the checks above; the rest need not be
    // waited for at that pace.
    service->liftFaults();
    if (!expect(
            QStringLiteral("the template was not installed"),
            [] {
                QQuickItem* button = named(QStringLiteral("TemplateInfoPopup.InstallButton"));
                return button && button->property("text").toString() == QLatin1String("UNINSTALL");
            },
            longWaitMs))
        return false;
    expect(QStringLiteral("the card shows no local picture"), [] {
        QQuickItem* vr = card(QStringLiteral("vr"));
        return vr && vr->property("thumbnail").toString().startsWith(QLatin1String("file://"));
    });
    picture(QStringLiteral("templates-installed-info"));
    closePopup(card(QStringLiteral("vr")), "infoPopup", QStringLiteral("TemplateInfoPopup"));
    // Left open on purpose, since deleteVersion() clicks its Delete entry in this menu.
    if (!openVersionsMenu(QStringLiteral("vr")))
        return false;
    // The icon is searched inside the row of the chosen version, so a mark on another version does
    // not count.
    expect(QStringLiteral("the versions menu shows no check mark"), [] {
        QQuickItem* row = named(QStringLiteral("TemplateVersionsMenu.Row.") + chosenVersion);
        return row
            && TestSupport::findNamedItem(row, QStringLiteral("TemplateVersionsMenu.InstalledIcon"),
                                          ItemVisibility::VisibleOnly);
    });
    picture(QStringLiteral("templates-installed-menu"));
    return true;
}

// Step 4, in the menu step 3 left open.
bool deleteVersion()
{
    QObject* presenter = templatePresenter();
    // Starts as false, so a call that cannot be made reads as not installed and ends the step.
    bool installed = false;
    QMetaObject::invokeMethod(presenter, "isTemplateInstalled", Q_RETURN_ARG(bool, installed),
                              Q_ARG(QByteArray, chosenId.toUtf8()));
    if (!installed) {
        fail(QStringLiteral("the presenter does not know the version as installed"));
        return false;
    }
    const QString folder = QDir(homeDir).filePath(QStringLiteral("Templates"));
    // Listed before the click, to compare the number of folders afterwards: with one template
    // there, the count has to drop from 1 to 0.
    const QStringList before = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (!clickNamed(QStringLiteral("TemplateVersionsMenu.Delete.") + chosenVersion))
        return false;
    expect(QStringLiteral("the template folder stayed"), [&] {
        return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() < before.size();
    });
    if (!openVersionsMenu(QStringLiteral("vr")))
        return false;
    // The Download entry for this version proves two things at once: the row is still listed, and
    // it is offered as not installed.
    expect(QStringLiteral("the row went or stayed installed"), [] {
        return named(QStringLiteral("TemplateVersionsMenu.Download.") + chosenVersion) != nullptr;
    });
    picture(QStringLiteral("templates-deleted"));
    closePopup(card(QStringLiteral("vr")), "versionsMenu", QStringLiteral("TemplateVersionsMenu"));
    return true;
}

// Step 5.
bool imports()
{
    FixtureSdk::TemplateOptions own;
    own.name = QStringLiteral("harbour_tour");
    own.version = QStringLiteral("2.21.0.0_1");
    own.topic = QStringLiteral("aviation");
    own.title = QStringLiteral("Harbour Tour");
    own.dependencies = QStringList { QStringLiteral("2.21.0") };
    own.products = QStringList { QStringLiteral("caldrin") };
    own.cardImage = QStringLiteral("card.png");
    const QString ownFolder = QDir(homeDir).filePath(QStringLiteral("own/harbour_tour"));
    // The folder has to be complete before the import is called, which the order of the two
    // conditions ensures. A true result of invokeMethod() says only that the call was made, so the
    // card is checked next.
    if (!FixtureSdk::buildTemplate(ownFolder, own)
        || !QMetaObject::invokeMethod(templatePresenter(), "import", Q_ARG(QString, ownFolder))) {
        fail(QStringLiteral("the template folder could not be imported"));
        return false;
    }
    // Each try of reveal() starts again from the top, so a card that is added while the wait runs
    // is still found.
    expect(QStringLiteral("the imported template got no card"),
           [] { return reveal(QStringLiteral("harbour_tour")); });
    picture(QStringLiteral("templates-imported"));

    FixtureSdk::TemplateOptions carried;
    carried.name = QStringLiteral("sdk_sample_tpl");
    carried.version = QStringLiteral("2.20.0.0_1");
    carried.topic = QStringLiteral("base");
    carried.title = QStringLiteral("Carried Template");
    carried.dependencies = QStringList { QStringLiteral("2.20.0") };
    carried.products = QStringList { QStringLiteral("brenna") };
    carried.isEmptyTemplate = true;
    carried.cardImage = QStringLiteral("card.png");
    FixtureSdk::Options options;
    // An SDK whose metadata knows templates: they go with it.
    options.internalVersion = 58;
    options.products = QStringList { QStringLiteral("brenna") };
    // The key repeats the name given to the template above, and the card is later looked up by
    // that same name.
    options.templatePackages = { { QStringLiteral("sdk_sample_tpl"), carried } };
    const QString sdkFolder = QDir(homeDir).filePath(QStringLiteral("sdks/brenna-2.20.0"));
    if (!FixtureSdk::build(sdkFolder, options)) {
        fail(QStringLiteral("the SDK folder could not be written"));
        return false;
    }
    // Replaces the hook of download(), so that the dialog opened by the SDK import answers with
    // the SDK folder and no longer with the Templates folder.
    QmlUtils::FileDialogWrapper::setTestDialogHook(
        [sdkFolder](const QmlUtils::FileDialogWrapper&) -> std::optional<QString> {
            return sdkFolder;
        });
    if (!clickNamed(QStringLiteral("Sdks"))
        || !TestSupport::waitForView(QStringLiteral("SdkView"),
                                     { QStringLiteral("SdkView.AddSdkButton") }))
        return false;
    clickNamed(QStringLiteral("SdkView.AddSdkButton"));
    QObject* popup = nullptr;
    // Two lookups with two uses: the popup object is kept for the calls below, and the view shows
    // that the popup is really open.
    if (!expect(QStringLiteral("the add-SDK popup did not open"), [&] {
            popup = TestSupport::namedPopup(QStringLiteral("AddSdkPopup"));
            return popup && TestSupport::namedView(QStringLiteral("AddSdkPopup"));
        }))
        return false;
    // The popup's "import" link.
    QMetaObject::invokeMethod(popup, "importClicked");
    // The names SdkDelegate and SdkDelegate.UninstallButton carry no version, so this check and
    // the removal below count on the SDK being the only one on the page.
    expect(QStringLiteral("the SDK got no card"), [] {
        return TestSupport::namedItem(QStringLiteral("SdkDelegate"), ItemVisibility::VisibleOnly);
    });
    // Closed only if it still shows, so that it does not lie over the navigation entry clicked
    // next.
    if (TestSupport::namedView(QStringLiteral("AddSdkPopup")))
        QMetaObject::invokeMethod(popup, "close");
    clickNamed(QStringLiteral("Template"));
    if (!expect(QStringLiteral("the SDK's template got no card"),
                [] { return reveal(QStringLiteral("sdk_sample_tpl")); }))
        return false;
    picture(QStringLiteral("templates-from-sdk"));

    clickNamed(QStringLiteral("Sdks"));
    clickNamed(QStringLiteral("SdkDelegate.UninstallButton"));
    if (!TestSupport::waitForView(QStringLiteral("UninstallDialog"),
                                  { QStringLiteral("UninstallDialog.AcceptButton") })) {
        fail(QStringLiteral("removing the SDK asked nothing"));
        return false;
    }
    clickNamed(QStringLiteral("UninstallDialog.AcceptButton"));
    expect(
        QStringLiteral("the SDK's card stayed"),
        [] {
            return !TestSupport::namedItem(QStringLiteral("SdkDelegate"),
                                           ItemVisibility::VisibleOnly);
        },
        longWaitMs);
    clickNamed(QStringLiteral("Template"));
    // The view is tested first because reveal() also returns false when the page is missing, which
    // would pass for a template that went. Finding harbour_tour afterwards shows that the list is
    // filled and that the template imported on its own outlived the SDK.
    expect(QStringLiteral("the SDK's template stayed after the SDK went"), [] {
        return TestSupport::namedView(QStringLiteral("TemplateView"))
            && !reveal(QStringLiteral("sdk_sample_tpl")) && reveal(QStringLiteral("harbour_tour"));
    });
    picture(QStringLiteral("templates-sdk-removed"));
    return true;
}

// Step 6.
bool createDialog()
{
    if (!reveal(QStringLiteral("vr"))
        || !clickNamed(QStringLiteral("TemplateCard.vr.CreateProjectButton")))
        return false;
    const QString dialog = QStringLiteral("TemplateCreateProjectDialog");
    if (!TestSupport::waitForView(dialog,
                                  { QStringLiteral("TemplateCreateProjectDialog.SdkComboBox"),
                                    QStringLiteral("TemplateCreateProjectDialog.CreateButton") })) {
        fail(QStringLiteral("the create dialog did not open"));
        return false;
    }
    for (const char* box : { "EngineComboBox", "ApiComboBox", "PrecisionComboBox" })
        expect(QStringLiteral("the create dialog shows no %1").arg(QLatin1String(box)), [box] {
            return named(QStringLiteral("TemplateCreateProjectDialog.") + QLatin1String(box));
        });
    // Both notes fit what the earlier steps left behind: the vr version was deleted in step 4 and
    // the imported SDK removed in step 5.
    expect(QStringLiteral("the create dialog shows no download notes"), [] {
        return named(QStringLiteral("TemplateCreateProjectDialog.SdkNote"))
            && named(QStringLiteral("TemplateCreateProjectDialog.TemplateNote"));
    });
    // The project presenter proposes a name and a location, so the project can be created.
    expect(QStringLiteral("CREATE NEW PROJECT is enabled with a proposed name"), [] {
        QQuickItem* create = named(QStringLiteral("TemplateCreateProjectDialog.CreateButton"));
        return create && create->isEnabled();
    });
    picture(QStringLiteral("templates-create"));

    QQuickItem* sdks = named(QStringLiteral("TemplateCreateProjectDialog.SdkComboBox"));
    // A missing box gives a null list and returns below, so the later uses of sdks are reached
    // only when the box was found.
    QObject* list = sdks ? qvariant_cast<QObject*>(sdks->property("popup")) : nullptr;
    if (!list || !QMetaObject::invokeMethod(list, "open")) {
        fail(QStringLiteral("the SDK box does not open"));
        return false;
    }
    const int before = sdks->property("sdkCount").toInt();
    // The button is optional here: without it the step goes on. With it, the click must load more
    // while the list stays open.
    if (named(QStringLiteral("LazyCombobox.MoreButton"))) {
        clickNamed(QStringLiteral("LazyCombobox.MoreButton"));
        expect(QStringLiteral("the SDK list closed on \"More\""),
               [list] { return list->property("opened").toBool(); });
    }
    picture(QStringLiteral("templates-create-sdks"));
    // The two counts are only noted and not compared, so a list that did not grow does not fail
    // the step.
    TestSupport::Road::note(QStringLiteral("SDKs in the box: %1, then %2")
                                .arg(before)
                                .arg(sdks->property("sdkCount").toInt()));
    QMetaObject::invokeMethod(list, "close");
    return true;
}

// The steps are joined with &&, so the first one that returns false keeps the later ones from
// running. Clearing the hook and leaving the program follow in either case.
void runScript()
{
    // Large enough to watch its download; padded before the catalogue, which gives the
    // archive's size, is read at the sign-in.
    service->setArchiveSize(chosenId, qint64(1) << 19);
    // Each step needs the one before it.
    if (TestSupport::Road::enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password"),
                                         longWaitMs))
        catalogue() && morePages() && download() && deleteVersion() && imports() && createDialog();
    // An empty function takes the place of the last hook, which would otherwise stay set beyond
    // the script.
    QmlUtils::FileDialogWrapper::setTestDialogHook({});
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    return TestSupport::Road::run<Launcher>(
        argc, argv, QStringLiteral("templateswindow"), runScript,
        [](TestSupport::DevService& standIn, const QString& home) {
            service = &standIn;
            homeDir = home;
        });
}
