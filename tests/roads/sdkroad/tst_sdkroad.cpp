// Runs the whole program against the developer-service stand-in and walks the SDK road as a user
// does, through the views by object name: signs in, sees the new SDK announced by its popup and
// banner, closes the popup and starts the program again (the popup stays away), adds an SDK
// through the add-SDK popup, follows its download in the card and the task queue (pausing and
// resuming it there), installs a second edition and makes it the default, upgrades the first one,
// and uninstalls both. Pictures of the empty page, the add-SDK popup, an install with the queue
// popup open, the upgrade dialog and the banner go through the shared geometry check. Exit code
// 0 when every step was seen.
#include "launcher.h"
#include "testsupport/devservice.h"
#include "testsupport/geometrycheck.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

using TestSupport::ItemVisibility;
using TestSupport::textOf;

// The stand-in's catalogue: two editions, the first with an upgrade that is also the latest.
const QString latestVersion = QStringLiteral("2.22.0.2");
// Ids and plain versions are kept apart because they are compared with different things: an id
// must equal a card's sdkId exactly, while a version is looked for inside shown texts and picked
// in the version box.
const QString olderId = QStringLiteral("sdk_caldrin_bin_linux-2.21.0");
const QString olderVersion = QStringLiteral("2.21.0");
// The upgrade has no version constant of its own: it is the latest version, so checks on the
// upgraded card compare with latestVersion.
const QString newerId = QStringLiteral("sdk_caldrin_bin_linux-2.22.0.2");
const QString secondId = QStringLiteral("sdk_brenna_bin_linux-2.20.0");
const QString secondVersion = QStringLiteral("2.20.0");

// Downloads and installs under a loaded machine take their time.
constexpr int longWaitMs = 120000;

QString outputDir;
QString homeDir;
TestSupport::DevService* service = nullptr;
// Built by the first runScript and kept for the second start; main hands runTwice a callback that
// destroys it.
std::unique_ptr<TestSupport::GeometryCheck> check;
// Counted over both starts and never set back, so a failure in the first start also makes the
// second one exit with 1.
int failures = 0;
// Raised by each runScript call; the value 1 selects the announcement checks, a higher one the
// road through the SDK page.
int start = 0;

// Records a failure without stopping anything. The caller decides: it returns when later steps
// need what is missing, and goes on when just a text or a state was wrong, so one run can report
// several faults.
void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    std::fflush(stderr);
    ++failures;
}

// Progress goes to stdout and failures to stderr. Both are flushed at once, so the last line
// written still shows how far the road came if the program hangs or crashes.
void note(const QString& what)
{
    std::fprintf(stdout, "-- %s\n", qPrintable(what));
    std::fflush(stdout);
}

QQuickWindow* window()
{
    return TestSupport::shownQuickWindow();
}

QQuickItem* viewItem(const QString& view, const QString& element)
{
    return TestSupport::viewItem(view, element);
}

// Clicks an element of a shown view; a missing one is a failure.
bool click(const QString& view, const QString& element)
{
    QQuickItem* item = viewItem(view, element);
    if (!item) {
        fail(QStringLiteral("%1 does not show %2").arg(view, element));
        return false;
    }
    // A disabled item takes no mouse events in Qt Quick, so the click would be lost silently and
    // surface later as a puzzling timeout.
    if (!item->isEnabled()) {
        fail(QStringLiteral("%1: %2 is disabled").arg(view, element));
        return false;
    }
    // True means that the click was delivered, not that it had an effect: callers wait for the
    // visible result afterwards.
    if (!TestSupport::clickItem(item)) {
        fail(QStringLiteral("%1: %2 lies outside the window").arg(view, element));
        return false;
    }
    return true;
}

// Turns a timeout into a counted failure, so callers just return. The message lists every element
// asked for, not the ones that are missing.
bool waitForView(const QString& view, const QStringList& elements = {},
                 int timeoutMs = TestSupport::defaultWaitMs)
{
    if (TestSupport::waitForView(view, elements, timeoutMs))
        return true;
    fail(QStringLiteral("%1 did not show with %2").arg(view, elements.join(QStringLiteral(", "))));
    return false;
}

// Counts the failure itself, with `what` as its text. Conditions should look their items up anew
// on each call, as cards are replaced while an install or upgrade runs. Where the caller wants to
// word the failure itself, TestSupport::waitUntil is called directly.
bool waitUntil(const QString& what, const std::function<bool()>& condition,
               int timeoutMs = TestSupport::defaultWaitMs)
{
    if (TestSupport::waitUntil(condition, timeoutMs))
        return true;
    fail(what);
    return false;
}

// One state through the geometry check; its faults are failures.
void picture(const QString& state, const QStringList& names)
{
    // The check must exist by now; runScript creates it before any step runs. Each fault counts on
    // its own, so a state with two faults raises the failure count by two.
    const QStringList faults = TestSupport::checkWindowState(*check, window(), state, names);
    for (const QString& fault : faults)
        fail(QStringLiteral("%1: %2").arg(state, fault));
}

// ---- the program's state ----------------------------------------------------------------------

QObject* sdk()
{
    return TestSupport::sdkPresenter(window());
}

QObject* taskQueue()
{
    return TestSupport::qmlSingleton(window(), "com.corvane.quillane", 1, 0, "TaskQueue");
}

// `name` is a property of the queue object. The result is null when the queue is not found and
// also when the property is missing or holds no item model, so callers need one test.
QAbstractItemModel* queueModel(const char* name)
{
    QObject* queue = taskQueue();
    return queue ? queue->property(name).value<QAbstractItemModel*>() : nullptr;
}

// A value below `object`, by its key "group/name" (flat or nested), or an invalid value.
QJsonValue findValue(const QJsonObject& object, const QString& key)
{
    // The whole key is tried first, then its first part as a nested object. For "sdk/installed/x"
    // that means the flat key, then "installed/x" inside "sdk", then "x" inside "installed", so
    // files that mix both forms are read too.
    if (object.contains(key))
        return object.value(key);
    const int slash = key.indexOf(QLatin1Char('/'));
    // Above 0 rules out a key without a slash (-1), which ends the recursion, and one that begins
    // with a slash (0), which would have an empty group name.
    if (slash > 0 && object.value(key.left(slash)).isObject())
        return findValue(object.value(key.left(slash)).toObject(), key.mid(slash + 1));
    // Undefined, and not null, marks a missing key: a stored null is a value that was found and
    // ends the search in storedValue.
    return QJsonValue(QJsonValue::Undefined);
}

// The value the program keeps for `key` ("group/name") in its configuration files.
QString storedValue(const QString& key)
{
    // Hidden is needed to enter folders whose names begin with a dot as well as to list such
    // files. The first file that holds the key wins and the walk has no fixed order, so a key
    // should be present in one file.
    QDirIterator files(homeDir, { QStringLiteral("*.json") }, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Text that does not parse gives an empty object, so a broken file counts as one without
        // the key and the search goes on with the next file.
        const QJsonValue value = findValue(QJsonDocument::fromJson(file.readAll()).object(), key);
        // The value has to be a plain one: an object or a list turns into an empty string, which
        // callers cannot tell from a missing key.
        if (!value.isUndefined())
            return value.toVariant().toString();
    }
    return QString();
}

// The settings are saved by a thread of their own: a change reaches the file a moment later.
bool storedValueBecomes(const QString& key, const QString& expected)
{
    // A timeout gives false and counts no failure: the caller words it, since it knows what the
    // stored value stands for.
    return TestSupport::waitUntil([&] { return storedValue(key) == expected; },
                                  TestSupport::defaultWaitMs);
}

// Holds the settings file's lock, as a disk slow to take the file would hold up its save. Let go
// from another thread when asked, or after a while (before the lock would count as stale): a save
// on the GUI thread then shows as a failure instead of a hang.
class SettingsLockHold
{
public:
    // Covers the early returns of installFirst. The holder thread uses the lock, the semaphore and
    // the flag of this object, and a QThread must not be destroyed while it runs, so it has to be
    // finished before the members go.
    ~SettingsLockHold() { release(); }

    // Called from the install list's rowsInserted signal, on the GUI thread. When no settings file
    // is found or the lock is not granted within 10 seconds, no thread is made and taken() stays
    // false; a later row then tries again.
    void take()
    {
        // A second row must not replace lock_ while the holder thread is still waiting to unlock
        // it.
        if (holder_)
            return;
        QDirIterator files(homeDir, { QStringLiteral("quillane.json") }, QDir::Files,
                           QDirIterator::Subdirectories);
        if (!files.hasNext())
            return;
        // A lock file holds up just those who ask for the same path, here the settings file's name
        // with ".lock" after it. The object lives in a member because the lock would be released
        // with it.
        lock_ = std::make_unique<QLockFile>(files.next() + QStringLiteral(".lock"));
        // The program may be saving the queue right now. This thread holds the window meanwhile,
        // so the end of the install cannot come before the lock is taken.
        if (!lock_->tryLock(10000))
            return;
        // The waiting is done off the GUI thread because a GUI thread stuck in a save could never
        // reach release(). In that case the 20 seconds run out, the flag is set, the lock is let
        // go and the stuck save can go on, so the test reports it. QLockFile takes a lock for
        // stale after 30 seconds by default, hence the shorter limit.
        holder_.reset(QThread::create([this] {
            if (!letGo_.tryAcquire(1, 20000))
                heldTooLong_ = true;
            // Unlocks in both cases, asked or timed out. Once the thread has started, the GUI
            // thread leaves lock_ alone.
            lock_->unlock();
        }));
        holder_->start();
    }

    // Tells whether the lock was ever taken, not whether it is still held: the thread object stays
    // after release().
    bool taken() const { return holder_ != nullptr; }
    // Written by the holder thread and read on the GUI thread, hence the atomic. It covers the
    // whole span from taking the lock to release().
    bool heldTooLong() const { return heldTooLong_; }

    // May be called more than once, and without a lock taken: installFirst calls it and the
    // destructor calls it again.
    void release()
    {
        if (!holder_ || holder_->isFinished())
            return;
        // The permit has to come before the wait, or the wait would last until the thread's own 20
        // seconds are over. If the thread times out just before this line, the permit is simply
        // left unused.
        letGo_.release();
        holder_->wait();
    }

private:
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QThread> holder_;
    QSemaphore letGo_;
    std::atomic<bool> heldTooLong_ { false };
};

// The SDK installation folder the road picks.
QString sdkFolder()
{
    return QDir(homeDir).filePath(QStringLiteral("sdks"));
}

// The installed SDKs' folders in the home (relative paths): the folders holding a manifest. An
// upgrade installs into the program's storage folder, not beside the SDK it replaces.
QSet<QString> sdkFolders()
{
    // A set, so that the folders before and after a step can be subtracted. A manifest at
    // sdks/a/manifest below the home gives "sdks/a"; the paths are relative so that messages stay
    // short and comparisons do not depend on the home.
    QSet<QString> folders;
    const QDir root(homeDir);
    QDirIterator manifests(homeDir, { QStringLiteral("manifest") }, QDir::Files,
                           QDirIterator::Subdirectories);
    while (manifests.hasNext())
        folders.insert(root.relativeFilePath(QFileInfo(manifests.next()).path()));
    return folders;
}

// ---- cards and the header -------------------------------------------------------------------

// The shown card (installed or being installed) of an SDK; null when none shows.
QQuickItem* card(const QString& kind, const QString& id)
{
    // `kind` is the object name of the card: SdkDelegate for an installed SDK, InstallSdkDelegate
    // for one being installed. The same id moves from one kind to the other, so waits ask for
    // both. The pointer should not be kept over a step that rebuilds the cards.
    QQuickItem* page = TestSupport::namedView(QStringLiteral("SdkView"));
    if (!page)
        return nullptr;
    for (QQuickItem* item : TestSupport::findNamedItems(page, kind, ItemVisibility::VisibleOnly)) {
        if (item->property("sdkId").toString() == id)
            return item;
    }
    return nullptr;
}

// Null for a missing card as well as for a missing element. Wait conditions read both as "not
// yet".
QQuickItem* cardElement(const QString& kind, const QString& id, const QString& element)
{
    QQuickItem* root = card(kind, id);
    return root ? TestSupport::findNamedItem(root, element, ItemVisibility::VisibleOnly) : nullptr;
}

int cardCount()
{
    // Without the page the count is -1, which cannot be mistaken for the 0 of a page without
    // cards. Both kinds are counted, so an install card left behind would show in the sum.
    QQuickItem* page = TestSupport::namedView(QStringLiteral("SdkView"));
    if (!page)
        return -1;
    return TestSupport::findNamedItems(page, QStringLiteral("SdkDelegate"),
                                       ItemVisibility::VisibleOnly)
               .size()
        + TestSupport::findNamedItems(page, QStringLiteral("InstallSdkDelegate"),
                                      ItemVisibility::VisibleOnly)
              .size();
}

// Accepts null so that the result of cardElement can be passed straight in. A bar at 0 does not
// count: the download has to have brought something.
bool progressShows(QQuickItem* bar)
{
    return bar && bar->property("value").toDouble() > 0;
}

// The header's default-SDK text.
QString headerSdkText()
{
    // An empty string means that the button does not show, so the waits on this text simply go on.
    QQuickItem* button = TestSupport::namedItem(QStringLiteral("HeaderItem.DefaultSdkButton"),
                                                ItemVisibility::VisibleOnly);
    if (!button)
        return QString();
    QQuickItem* name = TestSupport::findNamedItem(button, QStringLiteral("SdkName"),
                                                  ItemVisibility::VisibleOnly);
    // The name element inside the button is preferred; when none is visible, the button's own text
    // is read.
    return textOf(name ? name : button);
}

bool isDefault(const QString& id)
{
    // Asks the presenter first and the default marker second. The marker is on the SDK page, so
    // that second way needs the page to be shown.
    QObject* presenter = sdk();
    const QVariant record = presenter ? presenter->property("defaultSdk") : QVariant();
    // Null when the property does not hold an object pointer. The id then stays invalid and the
    // marker decides, as it also does for an object without an "id" property.
    const QObject* object = record.value<QObject*>();
    const QVariant defaultId = object ? object->property("id") : QVariant();
    if (defaultId.isValid())
        return defaultId.toString() == id;
    // A gadget record: read it through the view's marker instead.
    return cardElement(QStringLiteral("SdkDelegate"), id,
                       QStringLiteral("SdkDelegate.DefaultMarker"))
        != nullptr;
}

// ---- steps ------------------------------------------------------------------------------------

// Selects the entry showing `text` (or holding the value) the way a user's pick does.
bool choose(const QString& view, const QString& element, const QString& text)
{
    // The pick is made by index, found from the entry's text or else its value. It is then
    // confirmed from what the box shows, so a pick that the program undoes is caught here and not
    // after the install.
    QQuickItem* box = viewItem(view, element);
    if (!box) {
        fail(QStringLiteral("%1 does not show %2").arg(view, element));
        return false;
    }
    int index = TestSupport::comboIndexOf(box, text);
    // The value is asked for in lower case. If the box has no such method the call fails and the
    // index stays below 0, which the next test reports.
    if (index < 0)
        QMetaObject::invokeMethod(box, "indexOfValue", Q_RETURN_ARG(int, index),
                                  Q_ARG(QVariant, QVariant(text.toLower())));
    if (index < 0) {
        // The entries on offer go into the message, so a changed catalogue can be told from a box
        // that was not filled.
        fail(QStringLiteral("%1 offers no %2 (it offers: %3)")
                 .arg(element, text, TestSupport::comboTexts(box).join(QStringLiteral(", "))));
        return false;
    }
    TestSupport::pickComboEntry(box, index);
    return waitUntil(
        QStringLiteral("%1 does not show %2").arg(element, text),
        [box, text] {
            // The shown text may hold more than what was asked for, so containing it is enough, in
            // any case of letters; the value must match exactly.
            return box->property("displayText").toString().contains(text, Qt::CaseInsensitive)
                || box->property("currentValue").toString() == text;
        },
        5000);
}

// Both starts go through this: the second one signs in again although it uses the same home.
bool signIn()
{
    if (TestSupport::signInThroughWindow(QStringLiteral("demo"), QStringLiteral("demo-password"),
                                         longWaitMs))
        return true;
    fail(QStringLiteral("signing in did not lead to the main view"));
    return false;
}

// The welcome popup greets every start until it is told not to; the announcement waits for it.
bool closeWelcome(bool expected)
{
    // An expected popup has to show, and gets the long wait because the program has just signed
    // in. One that is not expected is closed if it comes, but its absence is no failure.
    if (expected
        && !TestSupport::waitForNamedItems({ QStringLiteral("OkButton") },
                                           ItemVisibility::VisibleOnly, longWaitMs)) {
        fail(QStringLiteral("the welcome popup did not show"));
        return false;
    }
    // Looked at before the welcome popup is closed, since the announcement may rightly follow from
    // then on.
    if (TestSupport::namedView(QStringLiteral("NewSdkPopup")))
        fail(QStringLiteral("the new-SDK popup showed above the welcome popup"));
    // An expected popup has already been seen at this point, so the smaller value does; otherwise
    // it is given 3000, as it may still be on its way.
    const bool closed = TestSupport::closeWelcomePopup(expected ? 1000 : 3000);
    if (expected && !closed)
        fail(QStringLiteral("the welcome popup did not close"));
    // False just for an expected popup that did not close. Called with false, the function returns
    // true whether or not there was a popup.
    return closed || !expected;
}

// Start 1: the popup and the banner announce the latest version; the popup is closed.
void firstStart()
{
    // Returns nothing: whatever goes wrong is in the failure count, from which runScript makes the
    // exit code.
    note(QStringLiteral("first start: sign in"));
    if (!signIn() || !closeWelcome(true))
        return;
    if (!waitForView(QStringLiteral("NewSdkPopup"),
                     { QStringLiteral("NewSdkPopup.Version"),
                       QStringLiteral("NewSdkPopup.InstallButton"),
                       QStringLiteral("NewSdkPopup.CloseButton") },
                     longWaitMs))
        return;
    // The version is looked for within the text, so words around it do not matter.
    const QString popupVersion
        = textOf(viewItem(QStringLiteral("NewSdkPopup"), QStringLiteral("NewSdkPopup.Version")));
    if (!popupVersion.contains(latestVersion))
        fail(QStringLiteral("the new-SDK popup shows \"%1\"").arg(popupVersion));
    // The banner has to be there while the popup is still open: both announce the same version,
    // and neither replaces the other.
    if (!waitForView(QStringLiteral("NewSdkBanner"), { QStringLiteral("NewSdkBanner.Text") }))
        return;
    const QString bannerText
        = textOf(viewItem(QStringLiteral("NewSdkBanner"), QStringLiteral("NewSdkBanner.Text")));
    if (!bannerText.contains(latestVersion))
        fail(QStringLiteral("the banner reads \"%1\"").arg(bannerText));

    // The result is not needed: a failed click is already counted, and the wait for the popup to
    // go shows whether it worked.
    click(QStringLiteral("NewSdkPopup"), QStringLiteral("NewSdkPopup.CloseButton"));
    if (!TestSupport::waitForViewGone(QStringLiteral("NewSdkPopup")))
        fail(QStringLiteral("the new-SDK popup did not close"));
    // Closing the popup is no install: the banner stays.
    picture(QStringLiteral("sdk-banner"),
            { QStringLiteral("NewSdkBanner"), QStringLiteral("NewSdkBanner/NewSdkBanner.Text"),
              QStringLiteral("NewSdkBanner/NewSdkBanner.CloseButton"),
              QStringLiteral("MainView") });
    // This stored version is what the second start depends on, because it runs in the same home.
    // Waiting for it here also keeps the program from ending before the save is done.
    if (!storedValueBecomes(QStringLiteral("sdk/last_announced_version"), latestVersion))
        fail(QStringLiteral("the announcement of %1 was not kept").arg(latestVersion));
}

// Start 2 (same home): no popup, the banner still; then the road through the SDK page.
bool secondStart()
{
    note(QStringLiteral("second start"));
    if (!signIn())
        return false;
    // The result is ignored: at this start the popup may come or not.
    closeWelcome(false);
    // Long enough for the announcement to come if it were going to.
    QTest::qWait(3000);
    if (TestSupport::namedView(QStringLiteral("NewSdkPopup")))
        fail(QStringLiteral("the new-SDK popup came back at the next start"));
    // A popup that does not show might just be late, so the presenter's own state is asked as
    // well. Without a presenter this part is passed over.
    if (QObject* presenter = sdk();
        presenter && presenter->property("newSdkAnnouncementPending").toBool())
        fail(QStringLiteral("the announcement is still pending at the next start"));
    // The banner has to have outlived the restart, as nothing has been installed and the add-SDK
    // popup has not been opened yet.
    return waitForView(QStringLiteral("NewSdkBanner"), { QStringLiteral("NewSdkBanner.Text") });
}

bool showSdkPage()
{
    note(QStringLiteral("the SDK page"));
    // The page is reached through the menu as a user would, and not by switching the view from
    // code.
    QQuickItem* entry
        = TestSupport::viewItem(QStringLiteral("NavigationMenu"), QStringLiteral("Sdks"));
    if (!entry || !TestSupport::clickItem(entry)) {
        fail(QStringLiteral("no \"Sdks\" entry in the menu"));
        return false;
    }
    if (!waitForView(QStringLiteral("SdkView"), { QStringLiteral("SdkView.AddSdkButton") }))
        return false;
    // The empty card shows that the road begins without an SDK; later steps count folders and
    // cards from there.
    if (!waitForView(
            QStringLiteral("EmptyDelegate"),
            { QStringLiteral("EmptyDelegate.Title"), QStringLiteral("EmptyDelegate.Text") }))
        return false;
    const QString title
        = textOf(viewItem(QStringLiteral("EmptyDelegate"), QStringLiteral("EmptyDelegate.Title")));
    if (title != QStringLiteral("NO SDKs"))
        fail(QStringLiteral("the empty card reads \"%1\"").arg(title));
    // What counts is the beginning of the text: any sign after "Add" is accepted.
    if (headerSdkText() != QStringLiteral("No SDKs. Add ▾")
        && !headerSdkText().startsWith(QStringLiteral("No SDKs. Add")))
        fail(QStringLiteral("the header reads \"%1\" without SDKs").arg(headerSdkText()));
    picture(QStringLiteral("sdk-empty"),
            { QStringLiteral("SdkView"), QStringLiteral("SdkView/SdkView.AddSdkButton"),
              QStringLiteral("SdkView/SdkView.EmptyScroll"),
              QStringLiteral("EmptyDelegate/EmptyDelegate.Title"),
              QStringLiteral("EmptyDelegate/EmptyDelegate.Text") });
    return true;
}

// Opens the add-SDK popup from the page and picks an edition and version into our folder.
bool fillAddSdkPopup(const QString& edition, const QString& version, bool takePicture)
{
    // Leaves the popup open and filled in; startInstall has to follow. A false return leaves the
    // popup as it was at the failed step.
    if (!click(QStringLiteral("SdkView"), QStringLiteral("SdkView.AddSdkButton")))
        return false;
    if (!waitForView(QStringLiteral("AddSdkPopup"),
                     { QStringLiteral("AddSdkPopup.EditionComboBox"),
                       QStringLiteral("AddSdkPopup.VersionComboBox"),
                       QStringLiteral("AddSdkPopup.InstallButton") }))
        return false;
    // The edition is picked first, and the version is left alone when that fails: older and second
    // versions belong to different editions.
    if (!choose(QStringLiteral("AddSdkPopup"), QStringLiteral("AddSdkPopup.EditionComboBox"),
                edition)
        || !choose(QStringLiteral("AddSdkPopup"), QStringLiteral("AddSdkPopup.VersionComboBox"),
                   version))
        return false;
    // The toggle is pressed just when the folder field does not show, so settings that are already
    // open are not closed by it.
    if (!viewItem(QStringLiteral("AddSdkPopup"), QStringLiteral("AddSdkPopup.SdkFolderField"))
        && !click(QStringLiteral("AddSdkPopup"), QStringLiteral("AddSdkPopup.SettingsToggle")))
        return false;
    if (!waitForView(QStringLiteral("AddSdkPopup"),
                     { QStringLiteral("AddSdkPopup.SdkFolderField") }))
        return false;
    // The folder exists before its path is entered. mkpath also succeeds for a folder that is
    // already there, as it is at the second install.
    QDir().mkpath(sdkFolder());
    // The wait above has just seen the field, so the item can be used without a test. The path is
    // set as the field's text and not typed key by key.
    viewItem(QStringLiteral("AddSdkPopup"), QStringLiteral("AddSdkPopup.SdkFolderField"))
        ->setProperty("text", sdkFolder());
    if (takePicture)
        picture(QStringLiteral("sdk-add-popup"),
                { QStringLiteral("AddSdkPopup"),
                  QStringLiteral("AddSdkPopup/AddSdkPopup.EditionComboBox"),
                  QStringLiteral("AddSdkPopup/AddSdkPopup.VersionComboBox"),
                  QStringLiteral("AddSdkPopup/AddSdkPopup.SdkFolderField"),
                  QStringLiteral("AddSdkPopup/AddSdkPopup.InstallButton"),
                  QStringLiteral("AddSdkPopup/AddSdkPopup.DownloadSize"),
                  QStringLiteral("AddSdkPopup/AddSdkPopup.InstalledSize"),
                  QStringLiteral("AddSdkPopup/AddSdkPopup.ImportText") });
    return true;
}

bool startInstall()
{
    // The popup going away is the sign that the choice was accepted; the card and the queue are
    // followed by the callers.
    if (!click(QStringLiteral("AddSdkPopup"), QStringLiteral("AddSdkPopup.InstallButton")))
        return false;
    if (!TestSupport::waitForViewGone(QStringLiteral("AddSdkPopup"))) {
        fail(QStringLiteral("the add-SDK popup stayed open after INSTALL"));
        return false;
    }
    return true;
}

// Seen as it happens: the install list of the queue gets an entry, the "Installing" group shows.
struct InstallWatch
{
    // Both flags stay set once they are. An install may begin and end between two looks of a
    // polling wait, so signals record it and installFirst reads the flags afterwards.
    bool rowAdded = false;
    bool groupShown = false;
    QList<QMetaObject::Connection> connections;

    // Has to be called before the install starts, or the row could be added unseen.
    void watch()
    {
        rowAdded = groupShown = false;
        if (QAbstractItemModel* model = queueModel("installTaskModel"))
            connections << QObject::connect(model, &QAbstractItemModel::rowsInserted,
                                            [this] { rowAdded = true; });
        else
            fail(QStringLiteral("the task queue has no install list"));
        // Searched for among hidden items too, because the group is not yet showing when the watch
        // begins.
        if (QQuickItem* group
            = TestSupport::namedItem(QStringLiteral("Installing"), ItemVisibility::Any))
            connections << QObject::connect(group, &QQuickItem::visibleChanged, [this, group] {
                // The signal comes for hiding as well as for showing, so the earlier value is kept
                // and the later hiding does not clear it.
                groupShown = groupShown || group->isVisible();
            });
        else
            fail(QStringLiteral("the queue has no \"Installing\" group"));
    }
    // The handlers capture this object and have no context object that would end them, so they
    // would go on writing to it after its end. The handler that installFirst adds to the list for
    // the lock is cut off here too.
    ~InstallWatch()
    {
        for (const QMetaObject::Connection& c : qAsConst(connections))
            QObject::disconnect(c);
    }
};

// Steps 2 to 4: ADD SDK, the older version of the first edition, its download followed and
// paused, then its card in place and the default.
bool installFirst()
{
    // Goes on after wrong texts and returns false where the next action has nothing to act on. The
    // order is fixed: limit the rate, watch the queue, start, pause, lift the limit, resume, then
    // look at the settings file.
    note(QStringLiteral("install the older SDK"));
    // Slow enough to be watched and paused; lifted before the download resumes.
    service->fault(QJsonObject { { QStringLiteral("rate"), 512 * 1024 } });
    const QString edition = QStringLiteral("Corvane 2 Caldrin");
    if (!fillAddSdkPopup(edition, olderVersion, true))
        return false;
    if (TestSupport::namedView(QStringLiteral("NewSdkBanner")))
        fail(QStringLiteral("the banner stayed while the add-SDK popup is open"));
    // A version counts as announced once its popup was shown, and as seen after the add-SDK popup
    // was opened: two keys, and this step reaches the second one.
    if (!storedValueBecomes(QStringLiteral("sdk/last_seen_version"), latestVersion))
        fail(QStringLiteral("the latest version does not count as seen"));
    // From the extraction on, the settings file cannot be saved: the end of the install must go
    // on in the window all the same.
    SettingsLockHold hold;
    // Declared after the lock holder, so it is destroyed before it: its destructor cuts the
    // connection that calls hold.take() while `hold` still exists.
    InstallWatch installs;
    installs.watch();
    // A missing model was already reported by watch(), so nothing is said here. The lock is taken
    // inside the signal, before the program gets back to its event loop.
    if (QAbstractItemModel* model = queueModel("installTaskModel"))
        installs.connections << QObject::connect(model, &QAbstractItemModel::rowsInserted,
                                                 [&hold] { hold.take(); });
    if (!startInstall())
        return false;

    if (!waitUntil(QStringLiteral("the install card shows no progress"), [] {
            return progressShows(cardElement(QStringLiteral("InstallSdkDelegate"), olderId,
                                             QStringLiteral("InstallSdkDelegate.ProgressBar")));
        }))
        return false;
    const QString cardVersion = textOf(cardElement(QStringLiteral("InstallSdkDelegate"), olderId,
                                                   QStringLiteral("InstallSdkDelegate.Version")));
    if (!cardVersion.contains(olderVersion))
        fail(QStringLiteral("the install card reads \"%1\"").arg(cardVersion));
    QQuickItem* group
        = TestSupport::namedItem(QStringLiteral("Downloading"), ItemVisibility::VisibleOnly);
    // The group is found anew at each look and kept through the reference, so the click below goes
    // to the item that showed the percentage last.
    if (!waitUntil(QStringLiteral("the \"Downloading\" group shows no progress"), [&group] {
            group = TestSupport::namedItem(QStringLiteral("Downloading"),
                                           ItemVisibility::VisibleOnly);
            return textOf(TestSupport::findNamedItem(group, QStringLiteral("Percentage"),
                                                     ItemVisibility::Any))
                .contains(QLatin1Char('%'));
        }))
        return false;

    // Opens the queue popup. The result needs no test because the wait that follows fails if
    // nothing opened.
    TestSupport::clickItem(group);
    if (!waitForView(QStringLiteral("QueuePopup"),
                     { QStringLiteral("Main.QueuePopup"), QStringLiteral("Pause") }))
        return false;
    picture(QStringLiteral("sdk-installing-queue"),
            { QStringLiteral("SdkView"), QStringLiteral("InstallSdkDelegate"),
              QStringLiteral("InstallSdkDelegate/InstallSdkDelegate.ProgressBar"),
              QStringLiteral("InstallSdkDelegate/InstallSdkDelegate.CancelButton"),
              QStringLiteral("QueuePopup/Main.QueuePopup"), QStringLiteral("QueuePopup/Pause"),
              QStringLiteral("QueuePopup/ProgressInfo") });

    note(QStringLiteral("pause and resume"));
    // The Resume button appearing is the sign that the pause was taken up; progress is measured
    // from then on.
    if (!click(QStringLiteral("QueuePopup"), QStringLiteral("Pause"))
        || !waitForView(QStringLiteral("QueuePopup"), { QStringLiteral("Resume") }))
        return false;
    const auto progress = [] {
        QQuickItem* bar = cardElement(QStringLiteral("InstallSdkDelegate"), olderId,
                                      QStringLiteral("InstallSdkDelegate.ProgressBar"));
        return bar ? bar->property("value").toDouble() : -1.0;
    };
    // Read after the pause has taken effect. A negative value means that there was no bar to read,
    // which counts as a failure.
    const double paused = progress();
    QTest::qWait(1500);
    // Half a unit is allowed for data that was already under way: paused at 40.0, a later 40.4
    // passes and 40.6 fails.
    if (paused < 0 || progress() > paused + 0.5)
        fail(QStringLiteral("the paused download went on"));
    service->fault(QJsonObject { { QStringLiteral("rate"), 0 } });
    if (!click(QStringLiteral("QueuePopup"), QStringLiteral("Resume")))
        return false;

    note(QStringLiteral("installing"));
    if (!waitUntil(
            QStringLiteral("the card did not turn into an installed SDK"),
            [] { return card(QStringLiteral("SdkDelegate"), olderId) != nullptr; }, longWaitMs))
        return false;
    // The installed card is there, so the install list must have had its row and the group must
    // have shown at some time before; both flags were recorded as it happened.
    if (!installs.rowAdded || !installs.groupShown)
        fail(
            QStringLiteral("the install did not pass through \"Installing\" (entry: %1, group: %2)")
                .arg(installs.rowAdded)
                .arg(installs.groupShown));
    if (card(QStringLiteral("InstallSdkDelegate"), olderId))
        fail(QStringLiteral("the install card stayed beside the installed one"));
    // The first SDK becomes the default without being asked, and the card and the header have to
    // agree on it. The failure is counted by the wait; the header's text is printed to explain it,
    // and the road goes on.
    if (!waitUntil(QStringLiteral("the first SDK did not become the default"), [] {
            return cardElement(QStringLiteral("SdkDelegate"), olderId,
                               QStringLiteral("SdkDelegate.DefaultMarker"))
                && headerSdkText().contains(olderVersion);
        }))
        std::fprintf(stderr, "header reads \"%s\"\n", qPrintable(headerSdkText()));
    if (!waitUntil(QStringLiteral("the queue popup did not close with its empty list"),
                   [] { return !TestSupport::namedView(QStringLiteral("QueuePopup")); }))
        return false;

    const QString installedKey = QStringLiteral("sdk/installed/") + olderId;
    // The order of the tests matters. Without the lock nothing was tried; after a timeout the lock
    // was gone, so the file's contents prove nothing. In the remaining case the lock was held all
    // along, and an entry already in the file would mean that it was saved in spite of it.
    if (!hold.taken())
        fail(QStringLiteral("the settings file's lock could not be held during the install"));
    else if (hold.heldTooLong())
        fail(QStringLiteral("the GUI thread waited for the settings file to be saved"));
    else if (!storedValue(installedKey).isEmpty())
        fail(QStringLiteral("the settings file was replaced while its lock was held"));
    // Let go before the wait that follows: the entry cannot reach the file while the lock is held.
    hold.release();
    if (!TestSupport::waitUntil([&] { return !storedValue(installedKey).isEmpty(); },
                                TestSupport::defaultWaitMs))
        fail(QStringLiteral("the installed SDK did not reach the settings file"));
    return true;
}

// Relative paths as sdkFolders gives them, found out by installSecond. The first is used to see
// the upgraded SDK's old folder go, the second to tell the two remaining folders apart later.
QString firstFolder;
QString secondFolder;

// Step 5: a second edition, made the default through its card.
bool installSecond()
{
    note(QStringLiteral("install the second edition"));
    // Exactly one folder is required, so that it can be taken for the first SDK's and the next new
    // one for the second's.
    const QSet<QString> before = sdkFolders();
    if (before.size() != 1) {
        fail(QStringLiteral("%1 SDK folders after the first install").arg(before.size()));
        return false;
    }
    firstFolder = *before.begin();
    if (!fillAddSdkPopup(QStringLiteral("Corvane 2 Brenna"), secondVersion, false)
        || !startInstall())
        return false;
    if (!waitUntil(
            QStringLiteral("the second SDK's card did not show"),
            [] { return card(QStringLiteral("SdkDelegate"), secondId) != nullptr; }, longWaitMs))
        return false;
    // What is there now without what was there before: {sdks/a, sdks/b} less {sdks/a} leaves
    // sdks/b. Any other number than one new folder stops the road, as the later steps need to know
    // which is which.
    QSet<QString> added = sdkFolders() - before;
    if (added.size() != 1) {
        fail(QStringLiteral("the second install made %1 folders (before: %2; now: %3)")
                 .arg(added.size())
                 .arg(QStringList(before.values()).join(QStringLiteral(", ")),
                      QStringList(sdkFolders().values()).join(QStringLiteral(", "))));
        return false;
    }
    secondFolder = *added.begin();
    // An install makes its SDK the default when it is the first; the second must leave the user's
    // default alone. Were it the default already, the button below would prove nothing.
    if (isDefault(secondId))
        fail(QStringLiteral("the second SDK became the default by itself"));
    QQuickItem* makeDefault = cardElement(QStringLiteral("SdkDelegate"), secondId,
                                          QStringLiteral("SdkDelegate.MakeDefaultButton"));
    if (!makeDefault || !makeDefault->isEnabled() || !TestSupport::clickItem(makeDefault)) {
        fail(QStringLiteral("\"Make Default\" cannot be pressed on the second SDK"));
        return false;
    }
    // The marker has to have moved, not been added: it shows on the second card, no longer on the
    // first, and the header follows.
    if (!waitUntil(QStringLiteral("\"Make Default\" did not make the second SDK the default"), [] {
            return cardElement(QStringLiteral("SdkDelegate"), secondId,
                               QStringLiteral("SdkDelegate.DefaultMarker"))
                && !cardElement(QStringLiteral("SdkDelegate"), olderId,
                                QStringLiteral("SdkDelegate.DefaultMarker"))
                && headerSdkText().contains(secondVersion);
        }))
        return false;
    // Looked up again after the change. A button that is gone is as good as a disabled one.
    QQuickItem* disabled = cardElement(QStringLiteral("SdkDelegate"), secondId,
                                       QStringLiteral("SdkDelegate.MakeDefaultButton"));
    if (disabled && disabled->isEnabled())
        fail(QStringLiteral("\"Make Default\" stays enabled on the default SDK"));
    return true;
}

// Step 6: the older SDK upgraded in place; its folder goes.
bool upgradeOlder()
{
    note(QStringLiteral("upgrade"));
    // The padded upgrade archive is 6 << 20 and the rate 1 << 20, a sixth of it, which leaves time
    // to see the progress on a card.
    service->fault(QJsonObject { { QStringLiteral("rate"), 1024 * 1024 } });
    QQuickItem* old = card(QStringLiteral("SdkDelegate"), olderId);
    if (!old) {
        fail(QStringLiteral("the older SDK's card is gone"));
        return false;
    }
    // Taken before the upgrade, because the old card is gone afterwards; the upgraded card is
    // compared with this place.
    const QPointF place = old->mapToScene(QPointF(0, 0));
    QQuickItem* upgrade = cardElement(QStringLiteral("SdkDelegate"), olderId,
                                      QStringLiteral("SdkDelegate.UpgradeButton"));
    if (!upgrade || !upgrade->isEnabled() || !TestSupport::clickItem(upgrade)) {
        fail(QStringLiteral("\"Upgrade\" cannot be pressed on the older SDK"));
        return false;
    }
    // The dialog is found under its own view name, but its elements bear the names of the
    // uninstall dialog.
    if (!waitForView(QStringLiteral("UpgradeSdkDialog"),
                     { QStringLiteral("UninstallDialog.Title"),
                       QStringLiteral("UninstallDialog.Message"),
                       QStringLiteral("UninstallDialog.RemoveDemoAndDocsCheckBox"),
                       QStringLiteral("UninstallDialog.RemoveSamplesCheckBox"),
                       QStringLiteral("UninstallDialog.AcceptButton") }))
        return false;
    const QString title = textOf(
        viewItem(QStringLiteral("UpgradeSdkDialog"), QStringLiteral("UninstallDialog.Title")));
    if (title != QStringLiteral("SDK Upgrade"))
        fail(QStringLiteral("the upgrade dialog is titled \"%1\"").arg(title));
    const QString message = textOf(
        viewItem(QStringLiteral("UpgradeSdkDialog"), QStringLiteral("UninstallDialog.Message")));
    // Both versions have to be named, the one that goes and the one that comes.
    if (!message.contains(olderVersion) || !message.contains(latestVersion))
        fail(QStringLiteral("the upgrade dialog says \"%1\"").arg(message));
    picture(QStringLiteral("sdk-upgrade-dialog"),
            { QStringLiteral("UpgradeSdkDialog"),
              QStringLiteral("UpgradeSdkDialog/UninstallDialog.Title"),
              QStringLiteral("UpgradeSdkDialog/UninstallDialog.Message"),
              QStringLiteral("UpgradeSdkDialog/UninstallDialog.RemoveDemoAndDocsCheckBox"),
              QStringLiteral("UpgradeSdkDialog/UninstallDialog.RemoveSamplesCheckBox"),
              QStringLiteral("UpgradeSdkDialog/UninstallDialog.CancelButton"),
              QStringLiteral("UpgradeSdkDialog/UninstallDialog.AcceptButton") });
    if (!click(QStringLiteral("UpgradeSdkDialog"), QStringLiteral("UninstallDialog.AcceptButton")))
        return false;

    // The card follows the new download: the old card's bar, or the new SDK's install card.
    if (!waitUntil(QStringLiteral("no card follows the upgrade's download"), [] {
            return progressShows(cardElement(QStringLiteral("SdkDelegate"), olderId,
                                             QStringLiteral("SdkDelegate.ProgressBar")))
                || progressShows(cardElement(QStringLiteral("InstallSdkDelegate"), newerId,
                                             QStringLiteral("InstallSdkDelegate.ProgressBar")));
        }))
        return false;
    // Lifted after progress was seen and not before, since a fast download could be over between
    // two looks.
    service->fault(QJsonObject { { QStringLiteral("rate"), 0 } });
    // Three things at once: the new SDK's card is there, the old one is gone and no install card
    // is left. While they change over, one of them alone could already be true.
    if (!waitUntil(
            QStringLiteral("the upgraded SDK's card did not show"),
            [] {
                return card(QStringLiteral("SdkDelegate"), newerId)
                    && !card(QStringLiteral("SdkDelegate"), olderId)
                    && !card(QStringLiteral("InstallSdkDelegate"), newerId);
            },
            longWaitMs))
        return false;
    // Two cards: the upgraded SDK and the second edition.
    if (cardCount() != 2)
        fail(QStringLiteral("%1 cards after the upgrade").arg(cardCount()));
    QQuickItem* upgraded = card(QStringLiteral("SdkDelegate"), newerId);
    // The wait has just seen the card, so it is not null. An upgrade takes the place of the SDK it
    // replaces; one added as a new SDK could end up elsewhere in the list.
    if (upgraded->mapToScene(QPointF(0, 0)) != place)
        fail(QStringLiteral("the upgraded card moved"));
    const QString version = textOf(
        cardElement(QStringLiteral("SdkDelegate"), newerId, QStringLiteral("SdkDelegate.Version")));
    if (!version.contains(latestVersion))
        fail(QStringLiteral("the upgraded card reads \"%1\"").arg(version));
    // Waited for apart from the card, as deleting the files may take longer than changing the
    // page.
    if (!waitUntil(QStringLiteral("the older SDK's folder is still there"),
                   [] { return !sdkFolders().contains(firstFolder); }))
        return false;
    // The upgrade is the latest version, so nothing may be offered above it; a missing button is
    // accepted like a disabled one.
    QQuickItem* again = cardElement(QStringLiteral("SdkDelegate"), newerId,
                                    QStringLiteral("SdkDelegate.UpgradeButton"));
    if (again && again->isEnabled())
        fail(QStringLiteral("the upgraded SDK still offers an upgrade"));
    return true;
}

// Steps 7 and 8: uninstall with both boxes ticked, then the last SDK.
bool uninstall(const QString& id, const QString& folder, bool last)
{
    // `folder` has to be a relative path from sdkFolders, since it is compared with that set.
    // `last` adds the checks for a page without SDKs.
    note(QStringLiteral("uninstall %1").arg(id));
    QQuickItem* button = cardElement(QStringLiteral("SdkDelegate"), id,
                                     QStringLiteral("SdkDelegate.UninstallButton"));
    if (!button || !TestSupport::clickItem(button)) {
        fail(QStringLiteral("\"Uninstall\" cannot be pressed on %1").arg(id));
        return false;
    }
    if (!waitForView(QStringLiteral("UninstallDialog"),
                     { QStringLiteral("UninstallDialog.RemoveDemoAndDocsCheckBox"),
                       QStringLiteral("UninstallDialog.RemoveSamplesCheckBox"),
                       QStringLiteral("UninstallDialog.AcceptButton") }))
        return false;
    const QString title = textOf(
        viewItem(QStringLiteral("UninstallDialog"), QStringLiteral("UninstallDialog.Title")));
    if (title != QStringLiteral("SDK Uninstall"))
        fail(QStringLiteral("the uninstall dialog is titled \"%1\"").arg(title));
    for (const QString& box : { QStringLiteral("UninstallDialog.RemoveDemoAndDocsCheckBox"),
                                QStringLiteral("UninstallDialog.RemoveSamplesCheckBox") }) {
        QQuickItem* item = viewItem(QStringLiteral("UninstallDialog"), box);
        // A click turns the box over, so one that is already ticked is left alone; the state is
        // then read again to see that the click took.
        if (!item->property("checked").toBool())
            TestSupport::clickItem(item);
        if (!item->property("checked").toBool())
            fail(QStringLiteral("%1 cannot be ticked").arg(box));
    }
    if (!click(QStringLiteral("UninstallDialog"), QStringLiteral("UninstallDialog.AcceptButton")))
        return false;
    // The id must be gone under both kinds of card, so a card that merely changed its kind does
    // not pass as uninstalled.
    if (!waitUntil(
            QStringLiteral("the uninstalled SDK's card stayed"),
            [id] {
                return !card(QStringLiteral("SdkDelegate"), id)
                    && !card(QStringLiteral("InstallSdkDelegate"), id);
            },
            longWaitMs))
        return false;
    // The card going is not enough: the SDK's manifest must have left the disk as well.
    if (!waitUntil(QStringLiteral("the uninstalled SDK's folder stayed"),
                   [folder] { return !sdkFolders().contains(folder); }))
        return false;
    if (last) {
        // Checked for the last SDK alone, since the header names a default as long as one is left.
        // A failure is counted and followed by the text that was found.
        if (!waitUntil(QStringLiteral("the header does not read \"No SDKs. Add\""),
                       [] { return headerSdkText().startsWith(QStringLiteral("No SDKs. Add")); }))
            std::fprintf(stderr, "header reads \"%s\"\n", qPrintable(headerSdkText()));
        waitForView(QStringLiteral("EmptyDelegate"), { QStringLiteral("EmptyDelegate.Title") });
    }
    return true;
}

void road()
{
    // Each step builds on the state the one before it left, so the first false ends the chain. Its
    // failure has been counted by then.
    if (!secondStart() || !showSdkPage() || !installFirst() || !installSecond() || !upgradeOlder())
        return;
    const QSet<QString> left = sdkFolders();
    // The upgrade's folder is what remains without the second SDK's: {sdks/b, store/c} less
    // {sdks/b} gives store/c. value(0) returns an empty string when nothing remains, which the
    // next test catches together with a wrong number of folders.
    const QString newerFolder = (left - QSet<QString> { secondFolder }).values().value(0);
    if (left.size() != 2 || newerFolder.isEmpty()) {
        fail(QStringLiteral("%1 SDK folders after the upgrade").arg(left.size()));
        return;
    }
    // The second SDK, made the default earlier, goes last, so that the header and the empty page
    // are checked once no SDK is left.
    if (!uninstall(newerId, newerFolder, false))
        return;
    uninstall(secondId, secondFolder, true);
}

void runScript()
{
    // Runs once in each start of the program, so everything below is done twice except building
    // the geometry check.
    ++start;
    // Large enough to watch, pause and upgrade while they download; padded before the
    // catalogue, which gives the archives' sizes, is read at the sign-in.
    service->setArchiveSize(olderId, qint64(8) << 20);
    // 8 << 20 is 8388608, sixteen times the rate set for the first install; this smaller archive
    // is six times the rate set for the upgrade.
    service->setArchiveSize(newerId, qint64(6) << 20);
    if (!check)
        check = std::make_unique<TestSupport::GeometryCheck>(outputDir);
    if (start == 1)
        firstStart();
    else
        road();
    note(QStringLiteral("start %1 done, %2 failures").arg(start).arg(failures));
    // Ends the program's event loop. The count includes the earlier start, so 0 means that nothing
    // has failed so far.
    QCoreApplication::exit(failures == 0 ? 0 : 1);
}

} // namespace

int main(int argc, char** argv)
{
    // The first argument names the folder for the pictures; without it they go to "screens" below
    // the working directory. The folder is created before the program starts, as the geometry
    // check is built on it.
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(outputDir);

    const int result = TestSupport::Road::runTwice<Launcher>(
        argv[0], runScript,
        [](TestSupport::DevService& standIn, const QString& home) {
            service = &standIn;
            homeDir = home;
        },
        [] { check.reset(); }, [] { return true; });
    // Both are asked: the result covers a start that went wrong by itself, the counter what the
    // steps reported. PASS and exit code 0 need a result of 0 and no failures.
    std::fprintf(stdout, "%s\n", result == 0 && failures == 0 ? "PASS" : "FAIL");
    return result == 0 && failures == 0 ? 0 : 1;
}
