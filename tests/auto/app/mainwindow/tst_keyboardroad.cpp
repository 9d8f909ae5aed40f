// Runs the whole program against the developer-service stand-in and goes through it with the
// keyboard alone: signs in with Tab, typing and Return, puts the greeting and the announcement
// away, reaches pages through the navigation menu (Tab, the arrow keys and Return), walks the card
// grids with the arrow keys, opens each page's main dialog with Return and closes it with Escape.
// Every control reached must show its focus ring. Exit code 0 when every step was seen.
#include "launcher.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QDir>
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
    }
}

// Return on the button reached by Tab opens a dialog; Escape closes it again.
void openAndClose(const QString& button, const QString& what)
{
    if (tabTo(shown(button), button))
        returnOpensEscapeCloses(what, button.section('.', 0, 0));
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

    // Each page through the menu, and its main dialog.
    choosePage(QStringLiteral("Projects"), QStringLiteral("ProjectView"));
    openAndClose(QStringLiteral("ProjectView.AddButton"), QStringLiteral("import dialog"));
    choosePage(QStringLiteral("Template"), QStringLiteral("TemplateView"));
    // The template cards by the arrows; Return on one opens its information.
    if (walkCards(QStringLiteral("TemplateCategory.Grid")))
        returnOpensEscapeCloses(QStringLiteral("template information"),
                                QStringLiteral("TemplateCard"));
    // (The samples wait for an installed SDK; the account has none here.)
    choosePage(QStringLiteral("Tools"), QStringLiteral("ToolsView"));
    walkCards(QStringLiteral("ToolsView.Grid"));
    choosePage(QStringLiteral("Sdks"), QStringLiteral("SdkView"));
    openAndClose(QStringLiteral("SdkView.AddSdkButton"), QStringLiteral("add-SDK dialog"));
    choosePage(QStringLiteral("Knowledge"), QStringLiteral("KnowledgeView"));
    if (QQuickItem* online = shown(QStringLiteral("KnowledgeView.OnlineDocs")))
        tabTo(online, QStringLiteral("the online documentation card"), 40);
    // Its cards by the arrows too (Return would open a web page: not pressed here).
    walkCards(QStringLiteral("KnowledgeView"));
    // The program's options, from the menu's foot.
    openAndClose(QStringLiteral("GlobalOptions"), QStringLiteral("options dialog"));
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    return TestSupport::Road::run<Launcher>(argc, argv, QStringLiteral("keyboardroad"), runScript,
                                            [](TestSupport::DevService&, const QString&) {});
}
