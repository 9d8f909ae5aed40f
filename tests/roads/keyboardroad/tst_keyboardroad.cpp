// Runs the whole program against the developer-service stand-in and goes through it with the
// keyboard alone: signs in with Tab, typing and Return, puts the greeting and the announcement
// away, reaches pages through the navigation menu (Tab, the arrow keys and Return), walks the card
// grids with the arrow keys, opens each page's main dialog with Return and closes it with Escape.
// An SDK of the stand-in is installed first, so that the samples hub shows and projects can be
// made: a project is created through its dialog by keyboard, and its run options and configure
// dialogs are opened from its card; a second SDK, made the default by keyboard, shows samples
// packs, and a pack's install dialog is opened and closed. Last, an SDK with samples becomes the
// default: a category of its samples is opened and a sample run from the keys. Every control
// reached must show its focus ring. Exit code 0 when every step was seen.
#include "fixturesdk.h"
#include "launcher.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/standinrecords.h"
#include "testsupport/windowdriver.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

using TestSupport::Road::fail;

// Below internal version 57: the demos nest in the samples hub, and a project needs no template.
const QString sdkId = QStringLiteral("sdk_brenna_bin_linux-2.17.0");
// Internal version 57: its Samples page lists samples packs.
const QString packSdkId = QStringLiteral("sdk_caldrin_bin_linux-2.20.1");
// The name the create dialog proposes for the first project.
const QString projectName = QStringLiteral("corvane_project");
constexpr int longWaitMs = 120000;

QString homeDir;

QQuickWindow* window()
{
    return TestSupport::shownQuickWindow();
}

QQuickItem* shown(const QString& name)
{
    return TestSupport::namedItem(name, TestSupport::ItemVisibility::VisibleOnly);
}

void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QQuickWindow* w = window())
        QTest::keyClick(w, which, modifiers);
    QTest::qWait(30);
}

// Types Latin text into the focused field, key by key.
void type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
}

// Whether the item shows its keyboard-focus mark: a shown FocusRing of its own.
bool ringShown(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == QLatin1String("FocusRing"))
            return child->isVisible();
    }
    // Text fields mark their focus with the outline instead.
    return item->inherits("QQuickTextInput");
}

// Presses Tab (Shift+Tab when `backwards`) until `target` has the focus; at most `presses`.
bool tabTo(QQuickItem* target, const QString& name, int presses = 80, bool backwards = false)
{
    if (!target) {
        fail(QStringLiteral("%1 is not shown").arg(name));
        return false;
    }
    for (int i = 0; i < presses && !target->hasActiveFocus(); ++i)
        key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    if (!target->hasActiveFocus()) {
        QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
        fail(QStringLiteral("Tab did not reach %1 in %2 presses (the focus is on %3)")
                 .arg(name)
                 .arg(presses)
                 .arg(focused ? focused->objectName() + QLatin1Char(' ')
                              + QString::fromLatin1(focused->metaObject()->className())
                              : QStringLiteral("nothing")));
        return false;
    }
    if (!ringShown(target))
        fail(QStringLiteral("%1 has the keyboard focus but shows no focus ring").arg(name));
    return true;
}

// Every popup box shown in the window's overlay (a popup made by a card belongs to the card,
// which a view's model holds, not the window): the popup behind it.
void overlayPopups(QQuickItem* item, QList<QObject*>& popups)
{
    if (item->inherits("QQuickPopupItem") && item->parent())
        popups << item->parent();
    for (QQuickItem* child : item->childItems())
        overlayPopups(child, popups);
}

// The popups of the window that are open now.
QList<QPointer<QObject>> openPopups()
{
    QList<QPointer<QObject>> open;
    if (!window())
        return open;
    QList<QObject*> objects = window()->findChildren<QObject*>();
    objects << window()->contentItem()->findChildren<QObject*>();
    QQuickItem* root = window()->contentItem()->parentItem();
    overlayPopups(root ? root : window()->contentItem(), objects);
    QSet<QObject*> seen;
    for (QObject* object : qAsConst(objects)) {
        if (seen.contains(object) || !object->inherits("QQuickPopup")
            || object->inherits("QQuickToolTip"))
            continue;
        seen.insert(object);
        if (object->property("opened").toBool())
            open << object;
    }
    return open;
}

// Return on what has the focus opens a dialog; Escape closes it again. The picture goes to
// keyboard-<picture>.png.
void returnOpensEscapeCloses(const QString& what, const QString& picture)
{
    const QList<QPointer<QObject>> before = openPopups();
    const QPointer<QQuickItem> opener = window() ? window()->activeFocusItem() : nullptr;
    key(Qt::Key_Return);
    QPointer<QObject> dialog;
    const bool opened = QTest::qWaitFor(
        [&before, &dialog] {
            for (const QPointer<QObject>& popup : openPopups()) {
                if (!before.contains(popup))
                    dialog = popup;
            }
            return !dialog.isNull();
        },
        10000);
    if (!opened || !dialog) {
        fail(QStringLiteral("Return on %1 opened no %2").arg(picture, what));
        return;
    }
    TestSupport::Road::picture(QStringLiteral("keyboard-%1").arg(picture));
    key(Qt::Key_Escape);
    if (!QTest::qWaitFor([&dialog] { return !dialog || !dialog->property("visible").toBool(); },
                         10000)) {
        fail(QStringLiteral("Escape did not close the %1 (%2)").arg(what, dialog->objectName()));
        // Put away all the same, so that the rest of the road is walked.
        QMetaObject::invokeMethod(dialog, "close");
        if (!QTest::qWaitFor(
                [&dialog] { return !dialog || !dialog->property("visible").toBool(); }))
            fail(QStringLiteral("the %1 could not be put away").arg(what));
        return;
    }
    // The focus goes back to what opened the dialog (unless that went with it, as a menu's
    // entry does), and it is keyboard focus there: the ring shows again.
    if (opener && opener->isVisible()
        && QTest::qWaitFor([&opener] { return !opener || opener->hasActiveFocus(); }, 5000)
        && opener && !ringShown(opener))
        fail(QStringLiteral("%1 has the focus back from the %2 but shows no focus ring")
                 .arg(picture, what));
}

// Return on the button reached by Tab opens a dialog; Escape closes it again.
void openAndClose(const QString& button, const QString& what)
{
    if (tabTo(shown(button), button))
        returnOpensEscapeCloses(what, button);
}

bool inside(const QQuickItem* item, const QQuickItem* outer)
{
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up == outer)
            return true;
    }
    return false;
}

// The card at `index` of the grid (its cell), created or not.
QQuickItem* cardAt(QQuickItem* grid, int index)
{
    QQuickItem* cell = nullptr;
    QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell),
                              Q_ARG(int, index));
    return cell;
}

// Whether the keyboard focus is in `card` and shows its ring.
bool focusShownIn(QQuickItem* card, const QString& what)
{
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    if (!card || !focused || !inside(focused, card)) {
        fail(QStringLiteral("the focus is not in %1 (it is on %2)")
                 .arg(what, focused ? focused->objectName() : QStringLiteral("nothing")));
        return false;
    }
    if (!ringShown(focused)) {
        fail(QStringLiteral("%1 has the keyboard focus but shows no focus ring").arg(what));
        return false;
    }
    return true;
}

// The card grid named `gridName` with two cards or more: Tab reaches its first card, Right
// the second, Left the first again (the road runs left to right), each with its ring; Down
// reaches the card below when the grid has a second row. Returns the first card, focused.
QQuickItem* walkCards(const QString& gridName)
{
    QQuickItem* grid = nullptr;
    if (!TestSupport::waitUntil(
            [&grid, &gridName] {
                QQuickWindow* w = window();
                if (!w)
                    return false;
                for (QQuickItem* candidate : TestSupport::findNamedItems(
                         w->contentItem(), gridName, TestSupport::ItemVisibility::VisibleOnly)) {
                    if (candidate->property("count").toInt() >= 2) {
                        grid = candidate;
                        return true;
                    }
                }
                return false;
            },
            15000)) {
        fail(QStringLiteral("no grid %1 with two cards shows").arg(gridName));
        return nullptr;
    }
    QQuickItem* first = cardAt(grid, 0);
    QQuickItem* second = cardAt(grid, 1);
    if (!first || !second) {
        fail(QStringLiteral("the first cards of %1 are not made").arg(gridName));
        return nullptr;
    }
    for (int i = 0; i < 80 && !inside(window()->activeFocusItem(), first); ++i)
        key(Qt::Key_Tab);
    if (!focusShownIn(first, QStringLiteral("the first card of %1 (Tab)").arg(gridName)))
        return nullptr;
    key(Qt::Key_Right);
    focusShownIn(second, QStringLiteral("the second card of %1 (Right)").arg(gridName));
    key(Qt::Key_Left);
    focusShownIn(first, QStringLiteral("the first card of %1 (Left)").arg(gridName));
    // The card below, when the grid's second row has one.
    const int count = grid->property("count").toInt();
    const qreal cellWidth = grid->property("cellWidth").toReal();
    const int columns = cellWidth > 0 ? int(grid->width() / cellWidth) : 0;
    if (columns > 0 && count > columns) {
        key(Qt::Key_Down);
        focusShownIn(cardAt(grid, columns), QStringLiteral("the card below (Down)"));
        key(Qt::Key_Up);
        focusShownIn(first, QStringLiteral("the first card of %1 (Up)").arg(gridName));
    }
    return first;
}

// A menu entry reached with Tab and the arrow keys, chosen with Return; its page shows.
void choosePage(const QString& entry, const QString& page)
{
    QQuickItem* item = shown(entry);
    if (!item) {
        fail(QStringLiteral("no menu entry %1").arg(entry));
        return;
    }
    // Into the menu with Tab, then along it with the arrows.
    QQuickItem* first = shown(QStringLiteral("Template"));
    if (!first || !tabTo(first, QStringLiteral("the menu's first entry")))
        return;
    for (int i = 0; i < 20 && !item->hasActiveFocus(); ++i)
        key(Qt::Key_Down);
    if (!item->hasActiveFocus()) {
        fail(QStringLiteral("the arrow keys did not reach %1").arg(entry));
        return;
    }
    if (!ringShown(item))
        fail(QStringLiteral("the menu entry %1 shows no focus ring").arg(entry));
    key(Qt::Key_Return);
    if (!TestSupport::waitForNamedItems({ page }, TestSupport::ItemVisibility::VisibleOnly, 10000))
        fail(QStringLiteral("Return on %1 did not show %2").arg(entry, page));
}

// The menu entry the program shows for the add-on page of the default SDK (add-ons, assets or
// the store), and the page it opens.
QPair<QString, QString> addonEntry()
{
    for (const auto& [entry, page] :
         { qMakePair(QStringLiteral("Addons"), QStringLiteral("AddonView")),
           qMakePair(QStringLiteral("Assets"), QStringLiteral("AssetView")),
           qMakePair(QStringLiteral("AddOnsStore"), QStringLiteral("AddOnsStoreView")) }) {
        if (shown(entry))
            return { entry, page };
    }
    return {};
}

// CREATE NEW by Tab and Return, the dialog's proposals kept, its accept button by Tab and Return:
// the project's card shows once it is made.
bool createProject()
{
    // The focus came back to CREATE NEW when its dialog closed before.
    QQuickItem* create = shown(QStringLiteral("ProjectView.CreateButton"));
    if (!create || (!create->hasActiveFocus() && !tabTo(create, QStringLiteral("CREATE NEW"))))
        return false;
    key(Qt::Key_Return);
    const QString dialog = QStringLiteral("CreateProjectDialog");
    if (!TestSupport::waitForView(dialog, { QStringLiteral("ProjectBaseDialog.AcceptButton") })) {
        fail(QStringLiteral("Return on CREATE NEW opened no create dialog"));
        return false;
    }
    QQuickItem* accept = TestSupport::viewItem(dialog, "ProjectBaseDialog.AcceptButton");
    if (!TestSupport::Road::expect(
            QStringLiteral("the create dialog's accept button stays disabled"),
            [accept] { return accept->isEnabled(); })
        || !tabTo(accept, QStringLiteral("the create dialog's accept button"), 40))
        return false;
    key(Qt::Key_Return);
    return TestSupport::Road::expect(
        QStringLiteral("Return on the accept button made no project card"),
        [] { return shown(QStringLiteral("ProjectView.%1.Card").arg(projectName)) != nullptr; },
        longWaitMs);
}

// The card's menu button by Shift+Tab (it comes before the footer's actions) and Return, its
// entry `entry` by the arrow keys; Return on it opens the entry's dialog and Escape closes it.
void dialogFromMenu(const QString& entry, const QString& what, const QString& picture)
{
    if (!tabTo(shown(QStringLiteral("Card.ContextMenuButton")),
               QStringLiteral("the card's menu button (back)"), 10, true))
        return;
    key(Qt::Key_Return);
    QQuickItem* item = nullptr;
    if (!TestSupport::Road::expect(
            QStringLiteral("Return on the card's menu button opened no menu"),
            [&item, &entry] { return (item = shown(entry)) != nullptr; }))
        return;
    for (int i = 0; i < 10 && !item->hasActiveFocus(); ++i)
        key(Qt::Key_Down);
    if (!item->hasActiveFocus()) {
        fail(QStringLiteral("the arrow keys did not reach the menu's %1").arg(entry));
        key(Qt::Key_Escape);
        return;
    }
    if (!ringShown(item))
        fail(QStringLiteral("the menu's %1 shows no focus ring").arg(entry));
    returnOpensEscapeCloses(what, picture);
}

// A second SDK, whose Samples page lists samples packs: made the default from its card by Tab and
// Return; its pack's card opens the pack's page by Return, and INSTALL there opens the install
// dialog, which Escape closes.
void samplesPacks()
{
    TestSupport::Road::note(QStringLiteral("install an SDK with samples packs"));
    if (!TestSupport::Road::installSdk(packSdkId, QDir(homeDir).filePath(QStringLiteral("sdks")),
                                       longWaitMs))
        return;
    choosePage(QStringLiteral("Sdks"), QStringLiteral("SdkView"));
    QQuickItem* makeDefault = nullptr;
    const bool offered = TestSupport::Road::expect(
        QStringLiteral("the new SDK's card offers no Make Default"), [&makeDefault] {
            for (QQuickItem* card : TestSupport::findNamedItems(
                     TestSupport::namedView(QStringLiteral("SdkView")),
                     QStringLiteral("SdkDelegate"), TestSupport::ItemVisibility::VisibleOnly)) {
                if (card->property("sdkId").toString() == packSdkId)
                    makeDefault = TestSupport::findNamedItem(
                        card, QStringLiteral("SdkDelegate.MakeDefaultButton"),
                        TestSupport::ItemVisibility::VisibleOnly);
            }
            return makeDefault && makeDefault->isEnabled();
        });
    if (!offered || !tabTo(makeDefault, QStringLiteral("the new SDK's Make Default")))
        return;
    key(Qt::Key_Return);
    choosePage(QStringLiteral("Samples"), QStringLiteral("SamplesPackGridView"));
    QQuickItem* pack = nullptr;
    if (!TestSupport::Road::expect(
            QStringLiteral("the Samples page shows no starter kit"), [&pack] {
                return (pack = shown(QStringLiteral("SamplesPackCard.starter_kit"))) != nullptr;
            }))
        return;
    if (!tabTo(pack, QStringLiteral("the starter kit's card")))
        return;
    TestSupport::Road::picture(QStringLiteral("keyboard-samples-packs"));
    key(Qt::Key_Return);
    if (!TestSupport::waitForNamedItems({ QStringLiteral("SamplesPackView") },
                                        TestSupport::ItemVisibility::VisibleOnly, 10000)) {
        fail(QStringLiteral("Return on the starter kit's card did not open its page"));
        return;
    }
    openAndClose(QStringLiteral("Install"), QStringLiteral("samples pack install dialog"));
}

// An SDK with samples, added from its folder and made the default (set up, not walked): the
// samples hub, SCRIPT by the arrows and Return, its first category opened by Tab and Return, and
// the sample's Run reached by Tab and pressed with Return starts the SDK's program.
void samplesByKeyboard()
{
    TestSupport::Road::note(QStringLiteral("add an SDK with samples"));
    FixtureSdk::Options options;
    options.version = QStringLiteral("2.14.0");
    options.internalVersion = 52;
    const std::optional<Pr::Sdk> built = FixtureSdk::build(
        QDir(homeDir).filePath(QStringLiteral("sdks/samples")), FixtureSdk::withSamples(options));
    QObject* sdks = TestSupport::sdkPresenter();
    if (!built || !sdks) {
        fail(QStringLiteral("the SDK with samples could not be written"));
        return;
    }
    QMetaObject::invokeMethod(sdks, "import", Q_ARG(QString, built->path));
    // Made the default once the import has added it.
    if (!TestSupport::Road::expect(
            QStringLiteral("the SDK with samples did not become the default"),
            [sdks, &built] {
                bool madeDefault = false;
                QMetaObject::invokeMethod(sdks, "setDefaultSdk", Q_RETURN_ARG(bool, madeDefault),
                                          Q_ARG(QVariant, QVariant(built->id.toUtf8())));
                QByteArray version;
                QMetaObject::invokeMethod(sdks, "getDefaultSdkVersion",
                                          Q_RETURN_ARG(QByteArray, version));
                return version == built->version.toUtf8();
            },
            longWaitMs))
        return;
    choosePage(QStringLiteral("Samples"), QStringLiteral("SampleView"));
    QQuickItem* script = shown(QStringLiteral("SampleView.Script"));
    if (!walkCards(QStringLiteral("SampleView")) || !script)
        return;
    key(Qt::Key_Right);
    if (!script->hasActiveFocus()) {
        fail(QStringLiteral("Right did not reach the hub's SCRIPT card"));
        return;
    }
    key(Qt::Key_Return);
    const QString category = QStringLiteral("CategoryListElement.basics.Card");
    if (!TestSupport::waitForView(QStringLiteral("SampleCategoryView"), { category })) {
        fail(QStringLiteral("Return on SCRIPT did not list its categories"));
        return;
    }
    if (!tabTo(shown(category), QStringLiteral("the category's card")))
        return;
    key(Qt::Key_Return);
    QQuickItem* run = nullptr;
    if (!TestSupport::Road::expect(
            QStringLiteral("Return on the category's card did not open it"), [&run] {
                return (run = shown(QStringLiteral("SampleListElement.hello.Run"))) != nullptr;
            }))
        return;
    if (!tabTo(shown(QStringLiteral("SampleListElement.hello.OpenFolder")),
               QStringLiteral("the sample's Open Folder"), 1)
        || !tabTo(run, QStringLiteral("the sample's Run"), 1))
        return;
    TestSupport::Road::picture(QStringLiteral("keyboard-sample"));
    const QString record = TestSupport::nextStandInRecord(homeDir);
    key(Qt::Key_Return);
    const std::optional<FixtureSdk::StandInRecord> started
        = TestSupport::waitForStandInRecord(record);
    if (!started || QFileInfo(started->program).fileName() != QLatin1String("main_x64"))
        fail(QStringLiteral("Return on the sample's Run started no sample"));
}

void runScript()
{
    if (!TestSupport::waitForNamedItems(
            { QStringLiteral("LoginView"), QStringLiteral("Login"), QStringLiteral("SignIn") },
            TestSupport::ItemVisibility::VisibleOnly)) {
        fail(QStringLiteral("the sign-in view did not show"));
        QCoreApplication::exit(1);
        return;
    }
    // The window has the keyboard, as the one a person types into; shortcuts (Escape on a
    // dialog) go to the active window only.
    window()->requestActivate();
    if (!QTest::qWaitForWindowActive(window()))
        fail(QStringLiteral("the window did not become active"));
    // Sign in by keyboard: the fields in reading order, then SIGN IN with Return.
    if (tabTo(shown(QStringLiteral("Login")), QStringLiteral("Login")))
        type(QStringLiteral("demo"));
    if (tabTo(shown(QStringLiteral("Password")), QStringLiteral("Password"), 1))
        type(QStringLiteral("demo-password"));
    tabTo(shown(QStringLiteral("Remember")), QStringLiteral("Remember me"), 1);
    tabTo(shown(QStringLiteral("RestorePassword")), QStringLiteral("Forgot Password?"), 1);
    // Shift+Tab goes back the same way.
    tabTo(shown(QStringLiteral("Remember")), QStringLiteral("Remember me (back)"), 1, true);
    if (tabTo(shown(QStringLiteral("SignIn")), QStringLiteral("SIGN IN"), 2)) {
        TestSupport::Road::picture(QStringLiteral("keyboard-signin"));
        key(Qt::Key_Return);
    }
    if (!TestSupport::waitForNamedItems({ QStringLiteral("MainView") },
                                        TestSupport::ItemVisibility::VisibleOnly)) {
        fail(QStringLiteral("the main view did not show after signing in by keyboard"));
        QCoreApplication::exit(1);
        return;
    }
    // The greeting of a first start: its OK button by Tab and Space.
    if (TestSupport::waitForNamedItems({ QStringLiteral("OkButton") },
                                       TestSupport::ItemVisibility::VisibleOnly, 15000)) {
        if (tabTo(shown(QStringLiteral("OkButton")), QStringLiteral("the greeting's OK"), 10))
            key(Qt::Key_Space);
        if (!QTest::qWaitFor([] { return !shown(QStringLiteral("OkButton")); }, 10000))
            fail(QStringLiteral("Space did not close the greeting"));
    }
    // The announcement of the stand-in's latest SDK: its close button by Tab and Return.
    if (TestSupport::waitForView(QStringLiteral("NewSdkPopup"),
                                 { QStringLiteral("NewSdkPopup.CloseButton") }, 10000)) {
        QQuickItem* close = TestSupport::viewItem(QStringLiteral("NewSdkPopup"),
                                                  QStringLiteral("NewSdkPopup.CloseButton"));
        if (tabTo(close, QStringLiteral("the announcement's close button"), 20))
            key(Qt::Key_Return);
        if (!TestSupport::waitForViewGone(QStringLiteral("NewSdkPopup"), 10000))
            fail(QStringLiteral("Return did not close the announcement"));
    }

    // An installed SDK: the samples hub shows, and projects can be made.
    TestSupport::Road::note(QStringLiteral("install an SDK"));
    if (!TestSupport::Road::installSdk(sdkId, QDir(homeDir).filePath(QStringLiteral("sdks")),
                                       longWaitMs)) {
        QCoreApplication::exit(1);
        return;
    }

    // Each page through the menu, and its main dialog.
    choosePage(QStringLiteral("Projects"), QStringLiteral("ProjectView"));
    openAndClose(QStringLiteral("ProjectView.AddButton"), QStringLiteral("import dialog"));
    openAndClose(QStringLiteral("ProjectView.CreateButton"), QStringLiteral("create dialog"));
    if (createProject()) {
        TestSupport::Road::picture(QStringLiteral("keyboard-project"));
        // The run options behind the Run action's kebab.
        openAndClose(QStringLiteral("Card.RunKebab"), QStringLiteral("run options dialog"));
        dialogFromMenu(QStringLiteral("Card.ConfigureItem"), QStringLiteral("configure dialog"),
                       QStringLiteral("ConfigureProjectDialog"));
        dialogFromMenu(QStringLiteral("Card.DeleteItem"), QStringLiteral("delete dialog"),
                       QStringLiteral("RemoveProjectDialog"));
    }
    choosePage(QStringLiteral("Template"), QStringLiteral("TemplateView"));
    // The template cards by the arrows; Return on one opens its information.
    if (walkCards(QStringLiteral("TemplateCategory.Grid")))
        returnOpensEscapeCloses(QStringLiteral("template information"),
                                QStringLiteral("TemplateCard"));
    // The samples hub by the arrows; Return on its first card (the demos) opens that page.
    choosePage(QStringLiteral("Samples"), QStringLiteral("SampleView"));
    if (walkCards(QStringLiteral("SampleView"))) {
        TestSupport::Road::picture(QStringLiteral("keyboard-samples"));
        key(Qt::Key_Return);
        if (!TestSupport::waitForNamedItems({ QStringLiteral("DemoView") },
                                            TestSupport::ItemVisibility::VisibleOnly, 10000))
            fail(QStringLiteral("Return on the samples hub's first card did not show the demos"));
    }
    const QPair<QString, QString> addons = addonEntry();
    if (addons.first.isEmpty())
        fail(QStringLiteral("the menu shows no add-on entry"));
    else
        choosePage(addons.first, addons.second);
    choosePage(QStringLiteral("Tools"), QStringLiteral("ToolsView"));
    walkCards(QStringLiteral("ToolsView.Grid"));
    choosePage(QStringLiteral("Sdks"), QStringLiteral("SdkView"));
    openAndClose(QStringLiteral("SdkView.AddSdkButton"), QStringLiteral("add-SDK dialog"));
    // The arrow keys then walk the menu through the packs' entries to Knowledge.
    samplesPacks();
    choosePage(QStringLiteral("Knowledge"), QStringLiteral("KnowledgeView"));
    if (QQuickItem* online = shown(QStringLiteral("KnowledgeView.OnlineDocs")))
        tabTo(online, QStringLiteral("the online documentation card"), 40);
    // Its cards by the arrows too (Return would open a web page: not pressed here).
    walkCards(QStringLiteral("KnowledgeView"));
    // The program's options, from the menu's foot.
    openAndClose(QStringLiteral("GlobalOptions"), QStringLiteral("options dialog"));
    samplesByKeyboard();
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    return TestSupport::Road::run<Launcher>(
        argc, argv, QStringLiteral("keyboardroad"), runScript,
        [](TestSupport::DevService&, const QString& home) { homeDir = home; });
}
