#pragma once

// Looks at a shown QML window as a person would, and reports, each as one readable line naming
// the item (its named ancestors, type, object name and text):
// - a control (anything interactive or carrying text) without width or height;
// - a control wholly or partly outside the page, popup, clipping item or window that holds it
//   (scrolled content counts by its content area; a popup's content by the popup's box, the
//   popup by the window);
// - a control's content or indicator outside the control;
// - two shown siblings of a positioner or layout that overlap;
// - a text not set to elide that is wider than its box, or one that elides inside an item
//   named with setWholeTexts();
// - scrolled content larger than its view with no scroll bar or scroll indicator showing, and a
//   scroll bar lying over the content's controls;
// - an elided text in a button, or an elided title (a heading of the kit, a text named "…Title");
//   the title or name ("…Name") of a card in a grid, which keeps its size, may elide only when a
//   tip inside the text holds it whole; these text rules also hold for the texts of a visible
//   item drawn transparent, which fades in where it stands (a row's actions while hovered);
// - a control that, given keyboard focus (Tab), draws nothing different from its picture without
//   focus: the control with the active focus, else the first one the Tab key reaches;
// - right to left, a named item that keeps its size but does not sit at the mirrored place of
//   its left-to-right one (more than a few pixels off), against the left-to-right check of the
//   same state and size kept with setMirrorReference();
// - any warning written meanwhile, the program's own log categories aside;
// and, on request (checkTabOrder()), a page or dialog whose Tab order is not its reading order.
// Every checked state is written as a PNG, so that someone can look at it.
//
// A test adds a view with one call per state:
//
//     TestSupport::GeometryCheck check(outputFolder);   // before the view is loaded
//     ... load the window, bring it into the state ...
//     const QStringList faults = check.checkWindow(window, QStringLiteral("signin"));
//     QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
//
// which writes <outputFolder>/signin-<width>x<height>-<ltr|rtl>.png. The check waits for popups,
// stack views and layouts to settle; a Behavior animation is the test's to wait for.

#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QImage;
class QQuickItem;
class QQuickWindow;

namespace TestSupport {

class LogCapture;

class GeometryCheck
{
public:
    // The log categories of the program itself; their warnings are the program's business and
    // other tests look at them.
    static QStringList programLogCategories();

    // Starts collecting QML warnings; `outputFolder` receives the pictures (made when missing).
    // A layout caught in a polish loop ends the process with the reason: it would never return.
    explicit GeometryCheck(const QString& outputFolder,
                           const QStringList& ownCategories = programLogCategories());
    GeometryCheck(const GeometryCheck&) = delete;
    GeometryCheck& operator=(const GeometryCheck&) = delete;
    ~GeometryCheck();

    // Waits until the window stands still (popups opened or closed, stack views and polish
    // done), checks everything it shows, open popups included, against the window and writes
    // the picture. Returns the faults found, each a readable line naming the item; also the
    // warnings written since the previous check (or since construction).
    QStringList checkWindow(QQuickWindow* window, const QString& state);

    // The same for one item tree, held by `root`'s own box; popups are not looked at.
    QStringList checkItem(QQuickItem* root, const QString& state);

    // The picture's file name for `state` of `window`: <state>-<width>x<height>-<ltr|rtl>.png.
    static QString pictureName(const QQuickWindow* window, const QString& state);
    QString folder() const { return folder_; }

    // Texts inside the items with these object names must show whole: eliding them is a fault
    // there (names a person picks from, say), while elsewhere it is how long texts fit.
    void setWholeTexts(const QStringList& objectNames) { wholeTexts_ = objectNames; }

    // Added to the picture's state name (a language, say): <state>-<suffix>-<size>-<dir>.png;
    // the mirror check's reference goes by the state alone.
    void setPictureSuffix(const QString& suffix) { pictureSuffix_ = suffix; }

    // While set, each left-to-right check keeps the places of the named items as the reference
    // of its state and size; a right-to-left check of the same state and size compares with it.
    void setMirrorReference(bool keep) { keepsReference_ = keep; }
    // The places of the named items of a state kept for the mirror check; cleared by this.
    void clearMirrorReferences() { references_.clear(); }

    // The keyboard-focus check of one window: gives the focused control (else the first the Tab
    // key reaches) focus from the keyboard, and compares its picture with the one without focus.
    // Empty when it draws a difference or there is no such control.
    static QStringList checkFocusPicture(QQuickWindow* window);

    // The Tab order of one page or dialog of `window`, `names` in reading order: Tab from the
    // first reaches each of the others in turn, Shift+Tab goes back the same way, and within a
    // row each comes after the one before as a person reads (to its right, or to its left right
    // to left). A name is that of the control that takes the focus, or of its nearest named
    // ancestor. The focus goes back where it was. Empty when all holds.
    static QStringList checkTabOrder(QQuickWindow* window, const QStringList& names);

    // The QML warnings collected since the last check; clears them.
    QStringList takeWarnings();

    // Waits (at most `timeoutMs`) until transitions, stack views, layouts and asynchronous
    // creations of `window` are done. True when it got there.
    static bool settle(QQuickWindow* window, int timeoutMs = 5000);
    // The same; says what kept moving when it did not get there, else gives an empty text.
    static QString waitUntilStill(QQuickWindow* window, int timeoutMs = 5000);

private:
    // `frame` receives the window drawn once it stood still (or once the wait ended).
    static QString waitUntilStill(QQuickWindow* window, int timeoutMs,
                                  const std::function<bool()>& giveUp, QImage& frame);
    QString settleChecked(QQuickWindow* window, QImage& frame);
    // Waits for the window to settle and writes its picture; the faults met on the way.
    QStringList settleAndPicture(QQuickWindow* window, const QString& state);

    QString folder_;
    std::unique_ptr<LogCapture> warnings_;
    int polishLoops_ = 0;
    QStringList wholeTexts_;
    bool keepsReference_ = false;
    QString pictureSuffix_;
    // By "<state>-<width>x<height>": the scene rectangles of the named items by their paths.
    QHash<QString, QHash<QString, QRectF>> references_;
};

// The readable name of one item: its type, object name and (shortened) text.
QString describeItem(const QQuickItem* item);
// The names of the named items from the window down to `item`, then `item` itself.
QString itemPath(const QQuickItem* item);

} // namespace TestSupport
