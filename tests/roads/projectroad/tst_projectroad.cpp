// Runs the whole program twice on one home against the developer-service stand-in and walks My
// Projects as a user does, through the views by object name:
//   1. signed in, with two versions of one SDK installed: the page shows "NO PROJECTS";
//   2. CREATE NEW proposes a name and a folder; a C++ (CMake) project is created, followed by its
//      task card and the queue's group until it is a project card;
//   3. Run starts the project's program (a stand-in); Run's options with an argument and
//      Remember: the project file keeps them;
//   4. Configure to the newer version through the migrate dialog with a backup;
//   5. ADD EXISTING with a project file written here; the same file again is refused;
//   6. a project made on Windows: the foreign-OS dialog offers the SDK for this OS; UPGRADE;
//   7. the upgrade's download is slow: the window is closed during it, the program started again
//      on the same home, and the upgrade resumes and ends with a cross-OS project;
//   8. DELETE ALL on one project, KEEP DATA on another.
// Exit code 0 when every step was seen.
#include "fixtureprograms.h"
#include "launcher.h"
#include "project/core/projectfile.h"
#include "qmlutils/filedialogwrapper.h"
#include "testsupport/devservice.h"
#include "testsupport/geometrycheck.h"
#include "testsupport/program.h"
#include "testsupport/requestlog.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

using TestSupport::ItemVisibility;
using TestSupport::textOf;
using namespace TestSupport::Road;

// Two minutes, for waits that span an SDK installation, a project task or the sign-in. Waits that
// pass no limit use the default of the helper they call.
constexpr int longWaitMs = 120000;
// These ids are passed to the presenter's install call and to `sdkInstalled`. The older one is
// also written into the project file of step 5, so that import names an SDK which step 1 has
// installed.
const QString olderSdk = QStringLiteral("sdk_brenna_bin_linux-2.17.0");
const QString newerSdk = QStringLiteral("sdk_brenna_bin_linux-2.18.0");
// The script does not install this SDK itself. It has the same 2.20.1 version as the Windows SDK
// named in the project of step 6, so the upgrade there has to fetch it. resumed() finds its
// downloads by looking for this id in the request queries.
const QString crossOsSdk = QStringLiteral("sdk_caldrin_bin_linux-2.20.1");
// The script does not type this name: create() expects the dialog to propose it. Later steps find
// the card, the folder, the project file and the program files by it, so a changed proposal would
// break them too.
const QString created = QStringLiteral("corvane_project");
// Written into the project file by importTwice() and used afterwards to find the card.
const QString imported = QStringLiteral("Brought");
const QString windowsMade = QStringLiteral("Harbour");

// Set by the callback in main() that receives the home. Paths from home() are built on it, so
// nothing may call home() before that.
QString homeDir;
// Not owned: it points at the object that `runTwice` passes by reference to the callback in
// main(). The steps use it to slow downloads down and to read the request log.
TestSupport::DevService* service = nullptr;
// runScript() makes it when there is none, and a callback in main() destroys it. shot()
// dereferences it without a test, so it has to exist before the first picture.
std::unique_ptr<TestSupport::GeometryCheck> check;
// Counts the runs of runScript() within this process: 1 during the first start of the program, 2
// during the second. The globals here keep their values between the two.
int start = 0;

// Joins the path without touching the disk: with a home of /tmp/h, "sdks" gives /tmp/h/sdks. The
// folder need not exist yet.
QString home(const QString& relative)
{
    return QDir(homeDir).filePath(relative);
}

// Looks the item up anew at each call and gives null while nothing of that name shows, which is
// why the steps poll it inside `expect`. `within` narrows the search to one item, such as the
// title of one particular card.
QQuickItem* visible(const QString& name, QQuickItem* within = nullptr)
{
    return TestSupport::namedItem(name, ItemVisibility::VisibleOnly, within);
}

// What the page and the task queue show of the operations started while it lives. A creation
// from local files may be over within a few milliseconds, sooner than the next frame: at each
// change of the project list or of a queue list the page lays out its cards at once, as it would
// for that frame, and the watch notes the task cards and queue groups that show.
class TaskWatch : public QObject
{
    Q_OBJECT

public:
    // Connects look() to the window's frames and to the lists behind the cards and the queue. The
    // watch has to be made before the click that starts an operation, because it notes only what
    // shows during its life. Without a window it connects nothing and both sets stay empty.
    TaskWatch()
    {
        QQuickWindow* window = TestSupport::shownQuickWindow();
        if (!window)
            return;
        // Qt Quick emits this on the GUI thread, once the frame's animations have advanced and
        // before the scene graph is synchronised, so look() can read items and lay them out there.
        connect(window, &QQuickWindow::afterAnimating, this, &TaskWatch::look);
        QList<QObject*> models { TestSupport::qmlSingleton(window, "com.corvane.quillane", 1, 0,
                                                           "ProjectModel") };
        // Both objects are reached through the QML engine by module and type name, so the watch
        // needs no C++ type of either.
        if (QObject* queue
            = TestSupport::qmlSingleton(window, "com.corvane.quillane", 1, 0, "TaskQueue")) {
            // The queue hands out its lists as properties. `qvariant_cast` gives null when a
            // property is missing or holds no object, and the loop below skips such entries.
            for (const char* list :
                 { "createProjectTaskModel", "configureProjectTaskModel", "downloadTaskModel" })
                models << qvariant_cast<QObject*>(queue->property(list));
        }
        for (QObject* model : qAsConst(models)) {
            if (!model)
                continue;
            // The string form of connect is needed because the models are known here only as plain
            // QObject pointers. The signatures are matched as text at run time, so a changed
            // parameter list is not caught by the compiler: the connection would just not be made.
            connect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(look()));
            connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this,
                    SLOT(look()));
            // Asked of the meta object first, since a string connection to a signal the model does
            // not have fails with a warning at run time.
            if (model->metaObject()->indexOfSignal("sizeChanged()") >= 0)
                connect(model, SIGNAL(sizeChanged()), this, SLOT(look()));
        }
    }

    // A set, because look() meets the same card again and again. Entries are never taken out, so a
    // title that showed for a single pass can still be asked for after its card has gone.
    QSet<QString> titles; // texts of task cards
    QSet<QString> groups; // shown groups of the task queue

    // Compares the beginning only, so a title that goes on after the given words still counts:
    // "Configuring Project" is found in a longer "Configuring Project..." text.
    bool sawTitle(const QString& start) const
    {
        for (const QString& title : titles) {
            if (title.startsWith(start))
                return true;
        }
        return false;
    }
    // For failure messages. The order of the titles is that of the set, not the order in which
    // they showed.
    QString seen() const { return QStringList(titles.values()).join(QStringLiteral(" | ")); }

public slots:
    // Runs both from the models' signals and from each frame, so it has to bear being called many
    // times for one state. Adding to the sets again changes nothing.
    void look()
    {
        // Called by name, because the grid is only a QQuickItem here. Without this call a row that
        // was just inserted might have no card item yet, and the title lookup that follows would
        // miss it.
        if (QQuickItem* grid = visible(QStringLiteral("ProjectView.Grid")))
            QMetaObject::invokeMethod(grid, "forceLayout");
        for (QQuickItem* title : TestSupport::findNamedItems(
                 TestSupport::shownQuickWindow()->contentItem(), QStringLiteral("TaskCard.Title"),
                 ItemVisibility::VisibleOnly))
            titles.insert(textOf(title));
        // The names serve both as the object names to look for and as the entries noted, so
        // create() asks `groups` for "CreatingProject" literally.
        for (const char* group : { "CreatingProject", "ConfiguringProject", "Downloading" }) {
            if (visible(QLatin1String(group)))
                groups.insert(QLatin1String(group));
        }
    }
};

// One state through the shared geometry check: its picture, the names that must show, and the
// check's faults.
void shot(const QString& state, const QStringList& names)
{
    // Faults are recorded through fail() and the step goes on, so one bad picture does not hide
    // what comes later. The state "empty" gives the picture name "project-empty", and `names` are
    // written as view, slash, element.
    for (const QString& fault : TestSupport::checkWindowState(
             *check, TestSupport::shownQuickWindow(), QStringLiteral("project-") + state, names))
        fail(QStringLiteral("%1: %2").arg(state, fault));
}

QQuickItem* card(const QString& name)
{
    return projectCard(name);
}

// Separate from card(): while an operation runs, the project is shown by its task card. The steps
// therefore take an operation as ended when card() finds something and this finds nothing.
QQuickItem* taskCard(const QString& name)
{
    return projectTaskCard(name);
}

QQuickItem* cardPart(const QString& name, const QString& part)
{
    return projectCardPart(name, part);
}

bool clickNamed(const QString& view, const QString& element)
{
    return clickWhenShown(view, element);
}

bool pick(const QString& view, const QString& box, const QString& part)
{
    return pickEntry(view, box, part);
}

QObject* sdkPresenter()
{
    // The qualifier matters: without it the name would resolve to this very function, which would
    // then call itself.
    return TestSupport::sdkPresenter();
}

// The message popup's title and text, when one shows.
std::optional<QPair<QString, QString>> message()
{
    // Gives nothing while no popup is open, so callers can poll it. In the pair, `first` is the
    // title and `second` the text.
    if (!TestSupport::namedView(QStringLiteral("MessagePopup")))
        return std::nullopt;
    return qMakePair(textOf(TestSupport::viewItem(QStringLiteral("MessagePopup"), "Title")),
                     textOf(TestSupport::viewItem(QStringLiteral("MessagePopup"), "Message")));
}

bool closeMessage()
{
    // Waits until the popup has really gone, so that a later message() cannot read the old one as
    // a new answer.
    return clickNamed(QStringLiteral("MessagePopup"), QStringLiteral("OkButton"))
        && TestSupport::waitForViewGone(QStringLiteral("MessagePopup"));
}

// Clicks `button`, which starts a program, and gives how that program (a stand-in) was started;
// nothing when no program started.
std::optional<FixtureSdk::StandInRecord> startedBy(QQuickItem* button, const QString& what)
{
    // Each call gets a file of its own, run-1.txt, run-2.txt and so on, so the record of an
    // earlier program can never be taken for that of the program started now.
    static int runs = 0;
    const QString record = home(QStringLiteral("records/run-%1.txt").arg(++runs));
    QDir().mkpath(QFileInfo(record).path());
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(record));
    std::optional<FixtureSdk::StandInRecord> started;
    // The condition stores each attempt in `started`, and the wait ends at the first record that
    // can be read. On a timeout `started` stays empty, so the result of the wait itself is not
    // needed.
    if (click(button, what))
        TestSupport::waitUntil(
            [&] { return (started = FixtureSdk::readStandInRecord(record)) != std::nullopt; });
    qunsetenv(FixtureSdk::recordVariable().constData());
    return started;
}

// For `created` this is "Corvane Projects/corvane_project" under the Documents folder, the same
// location that create() expects the dialog to propose.
QString projectFolder(const QString& name)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Corvane Projects/") + name);
}

bool writeJson(const QString& file, const QJsonObject& object)
{
    // `open` does not create missing folders, so the path is made first. An existing file is
    // replaced, and a failed write gives -1, which counts as false.
    QDir().mkpath(QFileInfo(file).path());
    QFile device(file);
    return device.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && device.write(QJsonDocument(object).toJson()) > 0;
}

// The file dialogs answer these paths, in turn.
QStringList dialogAnswers;

// Step 1.
bool emptyPage()
{
    note(QStringLiteral("install both SDK versions"));
    // `invokeMethod` matches arguments by type name, hence the id is wrapped in a QVariant that
    // holds UTF-8 bytes. Both installations are asked for before either is waited for.
    for (const QString& id : { olderSdk, newerSdk })
        QMetaObject::invokeMethod(sdkPresenter(), "install", Q_ARG(QVariant, QVariant(id.toUtf8())),
                                  Q_ARG(QString, home(QStringLiteral("sdks"))));
    // Both have to be there before the page is looked at: create() picks 2.17.0, and configure()
    // later moves the project to 2.18.0.
    if (!expect(
            QStringLiteral("the two SDK versions were not installed"),
            [] { return sdkInstalled(olderSdk) && sdkInstalled(newerSdk); }, longWaitMs))
        return false;
    if (!TestSupport::Road::menuEntry(QStringLiteral("Projects"))
        || !TestSupport::waitForView(QStringLiteral("ProjectView"),
                                     { QStringLiteral("ProjectView.EmptyCard") })) {
        fail(QStringLiteral("My Projects shows no empty card"));
        return false;
    }
    if (textOf(visible(QStringLiteral("ProjectView.EmptyCard.Title"))) != "NO PROJECTS")
        fail(QStringLiteral("the empty card does not read NO PROJECTS"));
    shot(QStringLiteral("empty"),
         { QStringLiteral("ProjectView/ProjectView.EmptyCard"),
           QStringLiteral("ProjectView/ProjectView.CreateButton"),
           QStringLiteral("ProjectView/ProjectView.AddButton") });
    // Polled rather than read once, since the button may become enabled a little after the
    // installations have ended. create() clicks it next.
    return expect(QStringLiteral("CREATE NEW stays disabled with SDKs installed"), [] {
        QQuickItem* create = visible(QStringLiteral("ProjectView.CreateButton"));
        return create && create->isEnabled();
    });
}

// Step 2.
bool create()
{
    const QString dialog = QStringLiteral("CreateProjectDialog");
    if (!click(visible(QStringLiteral("ProjectView.CreateButton")), QStringLiteral("CREATE NEW"))
        || !TestSupport::waitForView(dialog,
                                     { QStringLiteral("ProjectBaseDialog.NameField"),
                                       QStringLiteral("ProjectBaseDialog.AcceptButton") })) {
        fail(QStringLiteral("the create dialog did not open"));
        return false;
    }
    // Name and location are read before anything in the dialog is changed, because it is the
    // proposal that is checked. A wrong proposal is recorded, and the step carries on.
    const QString name = textOf(TestSupport::viewItem(dialog, "ProjectBaseDialog.NameField"));
    const QString location
        = textOf(TestSupport::viewItem(dialog, "ProjectBaseDialog.LocationField"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (name != created)
        fail(QStringLiteral("the proposed name is \"%1\"").arg(name));
    // `cleanPath` removes a trailing or doubled slash, so ".../Corvane Projects/" and ".../Corvane
    // Projects" count as the same folder.
    if (QDir::cleanPath(location) != QDir(documents).filePath(QStringLiteral("Corvane Projects")))
        fail(QStringLiteral("the proposed location is \"%1\"").arg(location));
    // The older version is chosen on purpose, as configure() needs a newer one to move to. The API
    // is the one whose key "cmakecpp" is looked for in the project file, here and again after the
    // upgrade.
    if (!pick(dialog, QStringLiteral("ProjectBaseDialog.SdkComboBox"), QStringLiteral("2.17.0"))
        || !pick(dialog, QStringLiteral("ProjectBaseDialog.ApiComboBox"),
                 QStringLiteral("C++ (CMake)")))
        return false;
    shot(QStringLiteral("create-dialog"),
         { QStringLiteral("CreateProjectDialog/ProjectBaseDialog.SdkComboBox"),
           QStringLiteral("CreateProjectDialog/ProjectBaseDialog.ApiComboBox"),
           QStringLiteral("CreateProjectDialog/ProjectBaseDialog.AcceptButton") });
    QQuickItem* accept = TestSupport::viewItem(dialog, "ProjectBaseDialog.AcceptButton");
    if (textOf(accept) != QLatin1String("CREATE NEW PROJECT"))
        fail(QStringLiteral("the create button reads \"%1\"").arg(textOf(accept)));

    // Has to exist before the accept button is clicked, since the creation may be over before the
    // next statement would run.
    TaskWatch watch;
    if (!click(accept, QStringLiteral("CREATE NEW PROJECT"))
        || !TestSupport::waitForViewGone(dialog)) {
        fail(QStringLiteral("the create dialog stayed"));
        return false;
    }
    // The end state needs both halves: a project card is there and the task card is gone. It says
    // nothing of what showed on the way, which the two checks of `watch` below cover.
    if (!expect(
            QStringLiteral("the creation did not end in a project card"),
            [] { return card(created) && !taskCard(created); }, longWaitMs))
        return false;
    if (!watch.sawTitle(QStringLiteral("Creating Project...")))
        fail(QStringLiteral("no \"Creating Project\" card showed (seen: %1)").arg(watch.seen()));
    if (!watch.groups.contains(QStringLiteral("CreatingProject")))
        fail(QStringLiteral("the queue showed no \"Creating Project\" group"));
    // Each attempt opens the file anew, so a file written slightly after the card appeared is
    // still found. The search includes the quotation marks and so matches the whole JSON string,
    // not part of a longer one.
    return expect(QStringLiteral("the project file does not hold the chosen API"), [] {
        QFile file(projectFolder(created) + "/" + created + ".project");
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("\"cmakecpp\"");
    });
}

// Step 3.
bool run()
{
    const QString folder = projectFolder(created);
    for (const char* binary : { "_x64", "_x64d" }) {
        if (!FixtureSdk::writeStandInProgram(folder + "/bin/" + created + QLatin1String(binary))) {
            fail(QStringLiteral("the project's stand-in program could not be written"));
            return false;
        }
    }
    std::optional<FixtureSdk::StandInRecord> started
        = startedBy(cardPart(created, QStringLiteral("Card.RunButton")), QStringLiteral("Run"));
    if (!started || !QFileInfo(started->program).fileName().startsWith(created + "_x64")) {
        fail(QStringLiteral("Run started no project program (%1)")
                 .arg(started ? started->program : QString()));
        return false;
    }

    const QString dialog = QStringLiteral("RunProjectDialog");
    if (!click(cardPart(created, QStringLiteral("Card.RunKebab")), QStringLiteral("Run's options"))
        || !TestSupport::waitForView(dialog,
                                     { QStringLiteral("RunProjectDialog.ArgumentsField"),
                                       QStringLiteral("RunProjectDialog.RunButton") })) {
        fail(QStringLiteral("the run options did not open"));
        return false;
    }
    // Sets the property directly instead of sending key presses. The text holds an option and its
    // value, to see below that they arrive as two arguments.
    TestSupport::viewItem(dialog, "RunProjectDialog.ArgumentsField")
        ->setProperty("text", QStringLiteral("-road 1"));
    // A click toggles the box, so it is clicked only when it is not ticked yet. Otherwise the
    // click would switch Remember off and the project file would not keep the arguments.
    QQuickItem* remember = TestSupport::viewItem(dialog, "RunProjectDialog.RememberCheckBox");
    if (remember && !remember->property("checked").toBool())
        click(remember, QStringLiteral("Remember"));
    started = startedBy(TestSupport::viewItem(dialog, "RunProjectDialog.RunButton"),
                        QStringLiteral("the options' Run"));
    // The typed "-road 1" has to arrive as "-road" directly followed by "1". When nothing ran,
    // `option` is -1 and the test below stops before it touches `started`. `value` gives an empty
    // string past the end of the list, so a lone "-road" as last argument fails the check instead
    // of reading out of range.
    const int option = started ? started->arguments.indexOf(QStringLiteral("-road")) : -1;
    if (option < 0 || started->arguments.value(option + 1) != QLatin1String("1"))
        fail(QStringLiteral("the options' argument was not passed: %1")
                 .arg(started ? started->arguments.join(' ') : QStringLiteral("nothing ran")));
    TestSupport::waitForViewGone(dialog);
    // Here the arguments are looked for as the single text "-road 1", the form in which they were
    // entered, not as the split list the program received.
    return expect(QStringLiteral("the project file does not keep the run options"), [folder] {
        QFile file(folder + "/" + created + ".project");
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("-road 1");
    });
}

// The installed SDK folder of `version` in the home; empty when there is none.
QString sdkFolder(const QString& version)
{
    return TestSupport::Road::installedSdkFolder(home(QStringLiteral("sdks")), version);
}

// Step 4.
bool configure()
{
    // Relies on create() having left the project on 2.17.0 with a card, and leaves behind the two
    // own files that removeBoth() checks.
    const QString folder = projectFolder(created);
    // The content upgrade runs the newer SDK's script runner, which the served SDK carries.
    const QString newer = sdkFolder(QStringLiteral("2.18.0"));
    // Checked up front, so that a served SDK without the runner is reported as such and not as a
    // failed upgrade further on.
    if (newer.isEmpty() || !QFileInfo(newer + QStringLiteral("/bin/cvn_x64")).isExecutable()) {
        fail(QStringLiteral("the newer SDK came without its script runner"));
        return false;
    }
    // The user's own files, which the backup and the later KEEP DATA keep.
    for (const char* own : { "data/mine.txt", "source/mine.cpp" }) {
        QDir().mkpath(QFileInfo(folder + "/" + QLatin1String(own)).path());
        QFile file(folder + "/" + QLatin1String(own));
        // `write` returns the number of bytes taken, 4 for "mine". Anything else ends the step, as
        // the checks of the backup and of KEEP DATA rest on these files.
        if (!file.open(QIODevice::WriteOnly) || file.write("mine") != 4) {
            fail(QStringLiteral("the project's own files could not be written"));
            return false;
        }
    }
    if (!click(cardPart(created, QStringLiteral("Card.ContextMenuButton")),
               QStringLiteral("the card's menu"))
        || !expect(QStringLiteral("the card's menu shows no Configure"),
                   [] { return visible(QStringLiteral("Card.ConfigureItem")) != nullptr; })
        || !click(visible(QStringLiteral("Card.ConfigureItem")), QStringLiteral("Configure")))
        return false;
    const QString dialog = QStringLiteral("ConfigureProjectDialog");
    if (!TestSupport::waitForView(dialog,
                                  { QStringLiteral("ProjectBaseDialog.SdkComboBox"),
                                    QStringLiteral("ProjectBaseDialog.AcceptButton") })) {
        fail(QStringLiteral("the configure dialog did not open"));
        return false;
    }
    if (!pick(dialog, QStringLiteral("ProjectBaseDialog.SdkComboBox"), QStringLiteral("2.18.0")))
        return false;
    // The result is not used: a missing or different text is recorded, and the upgrade is still
    // tried. It is polled because the text depends on the version that was just picked.
    expect(QStringLiteral("the configure dialog does not say the project will be upgraded"), [&] {
        QQuickItem* error = TestSupport::viewItem(dialog, "ProjectBaseDialog.ErrorArea");
        return textOf(error)
            == QLatin1String("Project will be upgraded to the selected SDK version");
    });
    shot(QStringLiteral("configure-dialog"),
         { QStringLiteral("ConfigureProjectDialog/ProjectBaseDialog.SdkComboBox"),
           QStringLiteral("ConfigureProjectDialog/ProjectBaseDialog.ErrorArea") });
    if (!clickNamed(dialog, QStringLiteral("ProjectBaseDialog.AcceptButton")))
        return false;
    const QString migrate = QStringLiteral("MigrateProjectDialog");
    if (!TestSupport::waitForView(migrate,
                                  { QStringLiteral("MigrateProjectDialog.BackupCheckBox"),
                                    QStringLiteral("MigrateProjectDialog.UpgradeButton") })) {
        fail(QStringLiteral("the migrate dialog did not open"));
        return false;
    }
    // The tick is only read, not set, since the dialog itself has to offer the backup. The backup
    // is then made because of that default.
    QQuickItem* backup = TestSupport::viewItem(migrate, "MigrateProjectDialog.BackupCheckBox");
    if (textOf(backup) != QLatin1String("Make Backup") || !backup->property("checked").toBool())
        fail(QStringLiteral("the migrate dialog offers no ticked \"Make Backup\""));
    // Read while the dialog is open, as the field is gone after UPGRADE and the path is needed to
    // look for the copy. For the folder corvane_project, a path starting with
    // corvane_project_backup passes and corvane_project/backup does not.
    const QString backupFolder
        = textOf(TestSupport::viewItem(migrate, "MigrateProjectDialog.BackupField"));
    // Beside the project, never inside it.
    if (!backupFolder.startsWith(folder + QStringLiteral("_backup")))
        fail(QStringLiteral("the backup goes to \"%1\"").arg(backupFolder));
    shot(QStringLiteral("migrate-dialog"),
         { QStringLiteral("MigrateProjectDialog/MigrateProjectDialog.BackupField"),
           QStringLiteral("MigrateProjectDialog/MigrateProjectDialog.UpgradeButton") });

    // A second watch, separate from the one in create(), so its titles come from this upgrade
    // only.
    TaskWatch watch;
    if (!clickNamed(migrate, QStringLiteral("MigrateProjectDialog.UpgradeButton")))
        return false;
    TestSupport::waitForViewGone(migrate);
    TestSupport::waitForViewGone(dialog);
    // The project has a card before the upgrade starts, so "card and no task card" may already
    // hold right after the click. Asking that the "Configuring Project" title was seen keeps the
    // wait from ending before the work has begun.
    if (!expect(
            QStringLiteral("the configuration did not end"),
            [&] {
                return watch.sawTitle(QStringLiteral("Configuring Project")) && card(created)
                    && !taskCard(created);
            },
            longWaitMs)) {
        note(QStringLiteral("task cards seen: %1").arg(watch.seen()));
        return false;
    }
    // Can be asked after the end because the watch keeps each title it has noted.
    if (!watch.sawTitle(QStringLiteral("Backing Up Project")))
        fail(QStringLiteral("no \"Backing Up Project\" card showed"));
    if (TestSupport::namedView(QStringLiteral("MigrationProblemsDialog")))
        fail(QStringLiteral("the migration reported problems"));
    // One file of the project and one of the user's own stand for the whole copy.
    if (!QFileInfo(backupFolder + "/" + created + ".project").isFile()
        || !QFileInfo(backupFolder + QStringLiteral("/data/mine.txt")).isFile())
        fail(QStringLiteral("the backup folder %1 holds no copy of the project").arg(backupFolder));
    // The new version alone would not do: the API chosen at creation has to survive the upgrade as
    // well.
    return expect(QStringLiteral("the project is not on the newer SDK with its API"), [folder] {
        QFile file(folder + "/" + created + ".project");
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return text.contains("2.18.0") && text.contains("\"cmakecpp\"");
    });
}

// A project file as another machine wrote it: `sdk` on `os`.
bool writeProject(const QString& file, const QString& id, const QString& name, const Pr::Sdk& sdk,
                  Utils::OsType os, Pr::AppApi api)
{
    // The API and the SDK are both entered under `os`, so the file describes a project made on
    // that system. importTwice() passes Linux, and importWindowsMade() passes Win to bring up the
    // foreign-OS dialog.
    Pr::Project project;
    project.id = id;
    project.settings.name = name;
    project.settings.defaultWorld = name;
    project.settings.osApis[os] = api;
    project.osSdk(os).sdk = sdk;
    return writeJson(file, Pr::toJson(project, {}, os));
}

// Opens ADD EXISTING, picks `file` through its file dialog and presses OK.
bool importFile(const QString& file, bool withPicture)
{
    const QString popup = QStringLiteral("ImportProjectPopup");
    if (!click(visible(QStringLiteral("ProjectView.AddButton")), QStringLiteral("ADD EXISTING"))
        || !TestSupport::waitForView(popup, { QStringLiteral("ImportProjectPopup.PathField") })) {
        fail(QStringLiteral("the import popup did not open"));
        return false;
    }
    // The answer has to be queued before the browse button is clicked, because the hook set in
    // runScript() takes it from the front of the list when a file dialog is asked for.
    dialogAnswers << file;
    if (!click(TestSupport::viewItem(popup, QStringLiteral("BrowseButton")),
               QStringLiteral("the import popup's browse button"))
        || !expect(QStringLiteral("the chosen file is not in the import popup"), [&] {
               return textOf(TestSupport::viewItem(popup, "ImportProjectPopup.PathField")) == file;
           }))
        return false;
    // The path in the field does not yet mean that the file was read. An enabled OK together with
    // a filled name shows that it was, and only then is there something to photograph and accept.
    if (!expect(QStringLiteral("the import popup does not read the project file"), [&] {
            QQuickItem* ok = TestSupport::viewItem(popup, "ImportProjectPopup.OkButton");
            return ok && ok->isEnabled()
                && !textOf(TestSupport::viewItem(popup, "ImportProjectPopup.NameField")).isEmpty();
        }))
        return false;
    if (withPicture)
        shot(QStringLiteral("import-popup"),
             { QStringLiteral("ImportProjectPopup/ImportProjectPopup.PathField"),
               QStringLiteral("ImportProjectPopup/ImportProjectPopup.NameField"),
               QStringLiteral("ImportProjectPopup/ImportProjectPopup.SdkField"),
               QStringLiteral("ImportProjectPopup/ImportProjectPopup.OkButton") });
    // True means only that the popup was accepted and closed. Whether the project was added,
    // refused or needs another dialog is for the caller to find out.
    return clickNamed(popup, QStringLiteral("ImportProjectPopup.OkButton"))
        && TestSupport::waitForViewGone(popup);
}

Pr::Sdk sdkRecord(const QString& id, const QString& name, const QString& version,
                  Pr::Edition edition, quint16 internal)
{
    // The type is fixed to Bin, which suits both callers. The other values are taken as given and
    // not compared with the installed SDKs.
    Pr::Sdk sdk;
    sdk.id = id;
    sdk.name = name;
    sdk.version = version;
    sdk.edition = edition;
    sdk.type = Pr::SdkType::Bin;
    sdk.internalVersion = internal;
    return sdk;
}

// Step 5.
bool importTwice()
{
    // The project lies in a folder of its own, outside Documents, so removeBoth() can check that
    // DELETE ALL took away exactly "Elsewhere/Brought".
    const QString file = home(QStringLiteral("Elsewhere/Brought/Brought.project"));
    if (!writeProject(file, QStringLiteral("id-brought"), imported,
                      sdkRecord(olderSdk, QStringLiteral("Brenna"), QStringLiteral("2.17.0"),
                                Pr::Edition::Brenna, 54),
                      Utils::Linux, Pr::AppApi::Cpp_CMake)) {
        fail(QStringLiteral("the project file could not be written"));
        return false;
    }
    if (!importFile(file, true) || !expect(QStringLiteral("the imported project got no card"), [] {
            return card(imported) != nullptr;
        }))
        return false;
    // A message at this point is a failure, but it is also closed, so that it cannot cover the
    // page or be taken for the answer to the second import.
    if (auto shown = message()) {
        fail(QStringLiteral("the first import said \"%1\"").arg(shown->second));
        closeMessage();
    }
    // The popup is expected to accept the file and close this time too. The refusal comes
    // afterwards, in the message popup.
    if (!importFile(file, false))
        return false;
    std::optional<QPair<QString, QString>> shown;
    // The lambda stores the message in `shown` while it polls, so the checks below read the same
    // text that ended the wait and not a later one.
    if (!expect(QStringLiteral("importing the project again said nothing"),
                [&] { return bool(shown = message()); }))
        return false;
    // The title has to match exactly, while the text only has to contain the reason, which leaves
    // room for more words around it.
    if (shown->first != QLatin1String("Project Import Failed")
        || !shown->second.contains(QStringLiteral("this project is already added")))
        fail(
            QStringLiteral("importing again said \"%1\": \"%2\"").arg(shown->first, shown->second));
    return closeMessage();
}

// Step 6.
bool importWindowsMade()
{
    // The file names a Windows SDK and a Visual Studio API under Win only, so it holds no entry
    // for the system this road runs on. The version equals that of `crossOsSdk`, the SDK the
    // dialog should offer.
    const QString file = home(QStringLiteral("FromWindows/Harbour/Harbour.project"));
    if (!writeProject(file, QStringLiteral("id-windows-made"), windowsMade,
                      sdkRecord(QStringLiteral("sdk_caldrin_bin_windows-2.20.1"),
                                QStringLiteral("Caldrin"), QStringLiteral("2.20.1"),
                                Pr::Edition::Caldrin, 57),
                      Utils::Win, Pr::AppApi::Cpp_Vs2015)) {
        fail(QStringLiteral("the Windows-made project file could not be written"));
        return false;
    }
    if (!importFile(file, false))
        return false;
    const QString dialog = QStringLiteral("ForeignOsDetectedDialog");
    if (!TestSupport::waitForView(dialog,
                                  { QStringLiteral("ForeignOsDetectedDialog.DownloadAlert"),
                                    QStringLiteral("ForeignOsDetectedDialog.UpgradeButton") })) {
        fail(QStringLiteral("the foreign-OS dialog did not open"));
        return false;
    }
    // The matching SDK for this OS with the size of its download.
    const QString offer
        = textOf(TestSupport::viewItem(dialog, "ForeignOsDetectedDialog.DownloadAlert"));
    // After the name, the pattern wants a size in brackets and then a space: "(16.5 MB) " and "(16
    // MB) " pass, while a missing size or an empty pair of brackets does not. The end is open, so
    // the wording that follows is not checked.
    if (!QRegularExpression(QStringLiteral("^Corvane 2 Caldrin \\(\\d+(\\.\\d+)? ?[kMG]?B\\) "))
             .match(offer)
             .hasMatch())
        fail(QStringLiteral("the foreign-OS dialog offers \"%1\"").arg(offer));
    shot(QStringLiteral("foreign-os-dialog"),
         { QStringLiteral("ForeignOsDetectedDialog/ForeignOsDetectedDialog.Message"),
           QStringLiteral("ForeignOsDetectedDialog/ForeignOsDetectedDialog.DownloadAlert"),
           QStringLiteral("ForeignOsDetectedDialog/ForeignOsDetectedDialog.UpgradeButton") });

    // Slow enough to close the window during it and start again, however slow the machine: the
    // rest comes at once when the fault is lifted after the restart.
    service->fault(
        QJsonObject { { QStringLiteral("rate"), 64 * 1024 },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") } } });
    // The limit above has to be in place before this click, which leads to the download.
    // runScript() pads the archive to 16 << 20 = 16777216 bytes, 256 times the 65536 given as the
    // rate.
    return clickNamed(dialog, QStringLiteral("ForeignOsDetectedDialog.UpgradeButton"))
        && TestSupport::waitForViewGone(dialog);
}

// Step 7, the first start's part: the upgrade follows the download, then the window closes.
bool upgradeUntilClosed()
{
    if (!expect(
            QStringLiteral("no \"Upgrading to Cross-OS\" card follows the download"),
            [] {
                // The task card is tested first because a null `within` is the same as giving
                // none, and the title of some other card could then be read.
                QQuickItem* task = taskCard(windowsMade);
                return task
                    && textOf(visible(QStringLiteral("TaskCard.Title"), task))
                           .startsWith(QStringLiteral("Upgrading to Cross-OS..."))
                    && visible(QStringLiteral("Downloading"));
            },
            longWaitMs))
        return false;
    // The bar stops being indeterminate once there is real progress to show. This also means the
    // window is not closed before the download has got going.
    if (!expect(QStringLiteral("the download's progress does not show on the card"), [] {
            QQuickItem* bar
                = visible(QStringLiteral("TaskCard.ProgressBar"), taskCard(windowsMade));
            return bar && !bar->property("indeterminate").toBool();
        }))
        return false;
    picture(QStringLiteral("project-grid-with-task"));
    // A missing card is recorded without ending the step, since the restart can still be tried.
    for (const QString& name : { created, imported }) {
        if (!card(name))
            fail(QStringLiteral("the grid shows no card of %1 beside the task").arg(name));
    }
    note(QStringLiteral("close the window during the download"));
    // The close is what ends the first start, so firstStart() just returns after this step instead
    // of calling exit.
    TestSupport::shownQuickWindow()->close();
    // Nothing may hold the program open during a download.
    QTimer::singleShot(30000, qApp, [] {
        // Reached only if the event loop still runs 30 seconds after the close. With `qApp` as the
        // context object, the callback is dropped once that application object is gone.
        fail(QStringLiteral("closing the window did not end the program"));
        QCoreApplication::exit(1);
    });
    return true;
}

// Step 7, after the restart.
bool resumed()
{
    // The road does nothing to restart the upgrade: it opens the page and expects the task card to
    // be there again.
    if (!TestSupport::Road::menuEntry(QStringLiteral("Projects")))
        return false;
    if (!expect(QStringLiteral("the upgrade's task card did not come back"), [] {
            return textOf(visible(QStringLiteral("TaskCard.Title"), taskCard(windowsMade)))
                .startsWith(QStringLiteral("Upgrading to Cross-OS..."));
        }))
        return false;
    // Lifted only after the card was seen. With full speed from the beginning, the download could
    // be over before the card was looked for.
    service->liftFaults();
    if (!expect(
            QStringLiteral("the resumed upgrade did not end in a cross-OS project"),
            [] {
                return !taskCard(windowsMade)
                    && textOf(cardPart(windowsMade, QStringLiteral("CrossOsBadge.Text")))
                    == QLatin1String("CROSS-OS");
            },
            longWaitMs))
        return false;
    picture(QStringLiteral("project-cross-os"));
    // The second start went on from the bytes the first one had.
    QStringList ranges;
    for (const QJsonObject& request :
         TestSupport::requestsTo(service->log(), QStringLiteral("/downloadSdk"))) {
        // Step 1 downloads other SDKs over the same path, so the requests are narrowed to this SDK
        // by the id in the query. The headers of each remaining request make one entry in
        // `ranges`.
        if (TestSupport::requestQuery(request).contains(crossOsSdk))
            ranges << TestSupport::headerValuesAnyCase(request, QStringLiteral("Range")).join(',');
    }
    // Accepts an open range from a byte other than zero: "bytes=1048576-" matches, while
    // "bytes=0-" and an empty entry do not. At least two requests are needed, the first start's
    // and the resumed one, and only the last is held against the pattern.
    const QRegularExpression resumedRange(QStringLiteral("^bytes=[1-9][0-9]*-$"));
    if (ranges.size() < 2 || !resumedRange.match(ranges.constLast()).hasMatch())
        fail(QStringLiteral("the download did not resume (ranges asked: [%1])")
                 .arg(ranges.join(QStringLiteral("] ["))));
    return expect(QStringLiteral("the SDK of the upgrade is not installed"),
                  [] { return sdkInstalled(crossOsSdk); });
}

// The same projects as rows: a hovered row shows its actions.
bool listMode()
{
    // Gives "ProjectView.Harbour.Row": each row's object name carries the project's name.
    const QString row = QStringLiteral("ProjectView.%1.Row").arg(windowsMade);
    if (!click(visible(QStringLiteral("ProjectView.ListModeButton")), QStringLiteral("list mode"))
        || !expect(QStringLiteral("list mode shows no row of %1").arg(windowsMade),
                   [row] { return visible(row) != nullptr; }))
        return false;
    // Each attempt finds the row again and hovers it again before it looks for the button inside
    // that row, so a row rebuilt in between or a lost hover is made good at the next try.
    if (!expect(QStringLiteral("the hovered row shows no actions"), [row] {
            QQuickItem* item = visible(row);
            return TestSupport::hoverItem(item) && visible(QStringLiteral("Row.RunButton"), item);
        }))
        return false;
    shot(QStringLiteral("list-hovered-row"),
         { QStringLiteral("ProjectView/") + row, QStringLiteral("ProjectView/Row.RunButton"),
           QStringLiteral("ProjectView/ProjectView.%1.Row").arg(created) });
    // The page has to go back to cards, because remove() reaches the menu through a part of the
    // project's card.
    return click(visible(QStringLiteral("ProjectView.CardModeButton")), QStringLiteral("card mode"))
        && expect(QStringLiteral("card mode shows no card of %1").arg(windowsMade),
                  [] { return card(windowsMade) != nullptr; });
}

// Removes a project through its card's menu and the delete dialog's `button`.
bool remove(const QString& name, const QString& button, bool withPicture)
{
    // `button` is the full object name of the dialog's button, which decides between deleting
    // everything and keeping the data. The menu entry is waited for, as it shows only once the
    // menu is open.
    if (!click(cardPart(name, QStringLiteral("Card.ContextMenuButton")),
               QStringLiteral("the menu of %1").arg(name))
        || !expect(QStringLiteral("the card's menu shows no Delete"),
                   [] { return visible(QStringLiteral("Card.DeleteItem")) != nullptr; })
        || !click(visible(QStringLiteral("Card.DeleteItem")), QStringLiteral("Delete")))
        return false;
    const QString dialog = QStringLiteral("RemoveProjectDialog");
    if (!TestSupport::waitForView(dialog,
                                  { QStringLiteral("RemoveProjectDialog.DeleteAllButton"),
                                    QStringLiteral("RemoveProjectDialog.KeepDataButton") })) {
        fail(QStringLiteral("the delete dialog did not open"));
        return false;
    }
    // The dialog names the project it deletes: two cards may carry one name.
    const QString named = textOf(TestSupport::viewItem(dialog, "RemoveProjectDialog.ProjectText"));
    // A wrong name is recorded, and the deletion still goes on. The text only has to contain the
    // name, so it may say more.
    if (!named.contains(name))
        fail(QStringLiteral("the delete dialog does not name %1: \"%2\"").arg(name, named));
    if (withPicture)
        shot(QStringLiteral("delete-dialog"),
             { QStringLiteral("RemoveProjectDialog/RemoveProjectDialog.ProjectText"),
               QStringLiteral("RemoveProjectDialog/RemoveProjectDialog.Message"),
               QStringLiteral("RemoveProjectDialog/RemoveProjectDialog.DeleteAllButton"),
               QStringLiteral("RemoveProjectDialog/RemoveProjectDialog.KeepDataButton") });
    // The task card is asked for as well as the project card, so the step does not end while a
    // task for this project still shows.
    return clickNamed(dialog, button) && TestSupport::waitForViewGone(dialog)
        && expect(
               QStringLiteral("the card of %1 stayed").arg(name),
               [name] { return !card(name) && !taskCard(name); }, longWaitMs);
}

// Step 8.
bool removeBoth()
{
    const QString kept = projectFolder(created);
    // The libraries and programs the program put beside the project's own (the stand-ins the
    // road wrote over the project's programs count as the user's).
    QStringList placed;
    // The list has to be taken before the removal, as afterwards there is nothing left to compare
    // with. Without the Subdirectories flag, only files directly in "bin" are visited.
    QDirIterator bin(kept + QStringLiteral("/bin"), QDir::Files);
    while (bin.hasNext()) {
        const QString file = bin.next();
        if (!QFileInfo(file).fileName().startsWith(created))
            placed << file;
    }
    // An empty list would let the last loop of this step pass without checking anything.
    if (placed.isEmpty())
        fail(QStringLiteral("the project holds no program or library of the SDK"));
    if (!remove(imported, QStringLiteral("RemoveProjectDialog.DeleteAllButton"), true))
        return false;
    // Polled, since the folder may vanish a little later than the card. The result is not used, so
    // the second removal is tried in either case.
    expect(QStringLiteral("DELETE ALL left the project's folder"),
           [] { return !QFileInfo::exists(home(QStringLiteral("Elsewhere/Brought"))); });
    if (!remove(created, QStringLiteral("RemoveProjectDialog.KeepDataButton"), false))
        return false;
    // These are the two files configure() wrote before the upgrade, so this also shows that the
    // upgrade itself left them in place.
    if (!QFileInfo(kept + QStringLiteral("/data/mine.txt")).isFile()
        || !QFileInfo(kept + QStringLiteral("/source/mine.cpp")).isFile())
        fail(QStringLiteral("KEEP DATA did not keep \"data\" and \"source\""));
    for (const QString& file : qAsConst(placed)) {
        if (QFileInfo::exists(file))
            fail(QStringLiteral("KEEP DATA left %1, which the program put there").arg(file));
    }
    return true;
}

void firstStart()
{
    // Without the main view none of the steps can find their items, so the program ends at once
    // with code 1.
    if (!TestSupport::Road::enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password"),
                                          longWaitMs)) {
        QCoreApplication::exit(1);
        return;
    }
    // Each step needs the one before it; the last one closes the window, which ends the program.
    if (emptyPage() && create() && run() && configure() && importTwice() && importWindowsMade()
        && upgradeUntilClosed())
        return;
    // Reached only when a step returned false. After a full pass the function has already
    // returned, and the close made by upgradeUntilClosed() ends the program.
    QCoreApplication::exit(1);
}

void secondStart()
{
    // Faster, still slow enough to see the upgrade's card come back.
    service->fault(
        QJsonObject { { QStringLiteral("rate"), 128 * 1024 },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") } } });
    // The limit is set before the sign-in, so that a download taken up again early in this start
    // is slowed from its first request.
    if (TestSupport::Road::enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password"),
                                         longWaitMs))
        resumed() && listMode() && removeBoth();
    // The value of the chain above does not count. Steps report through fail(), often without
    // stopping, and the exit code is taken from there.
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

// Handed to `runTwice` as the script of a start. The counter tells which half of the road to walk.
void runScript()
{
    // Raised before anything else, as the choices below compare it with 1.
    ++start;
    // Large enough to outlast a close and restart of the program while it downloads; padded
    // before the catalogue, which gives the archive's size, is read at the first sign-in.
    if (start == 1)
        service->setArchiveSize(crossOsSdk, qint64(16) << 20);
    if (!check)
        check = std::make_unique<TestSupport::GeometryCheck>(TestSupport::Road::output());
    // The lambda captures nothing and works on the global list, so it depends on no local of this
    // function. main() takes it out again at the end.
    QmlUtils::FileDialogWrapper::setTestDialogHook(
        [](const QmlUtils::FileDialogWrapper&) -> std::optional<QString> {
            // With no path queued, the hook gives no answer. Taking the first entry out below
            // makes each path serve one dialog only.
            if (dialogAnswers.isEmpty())
                return std::nullopt;
            return dialogAnswers.takeFirst();
        });
    if (start == 1)
        firstStart();
    else
        secondStart();
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the run, because runScript() passes the output to the geometry check.
    TestSupport::Road::setOutput(argc, argv, QStringLiteral("projectroad"));
    const int result = TestSupport::Road::runTwice<Launcher>(
        argv[0], runScript,
        [](TestSupport::DevService& standIn, const QString& home) {
            // Keeps a pointer to an object that belongs to `runTwice`, so `service` is meant for
            // use during the run only. The parameter `home` hides the function of that name inside
            // this lambda.
            service = &standIn;
            homeDir = home;
        },
        [] { check.reset(); }, [] { return TestSupport::Road::failures() == 0; });
    // Removes the hook once both starts are over, before the verdict is formed.
    QmlUtils::FileDialogWrapper::setTestDialogHook({});
    // Both are needed: many faults are recorded while the road goes on, so an exit code of 0 alone
    // would not show that every check held.
    const bool passed = result == 0 && TestSupport::Road::failures() == 0;
    std::fprintf(stdout, "%s\n", passed ? "PASS" : "FAIL");
    return passed ? 0 : 1;
}

#include "tst_projectroad.moc"
