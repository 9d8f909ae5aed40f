/*
 * Tests the file dialog wrapper along both ways it can get an answer: a test hook that stands in
 * for the dialog, and a real QFileDialog. openFileDialog() returns only once the answer is there,
 * so the tests with a real dialog queue their handler with whenDialogShows() first and look at the
 * fileSelected spy afterwards. The hook is static and thus shared between wrappers, so cleanup()
 * clears it after each test and the next one starts with the real dialog.
 */
#include "qmlutils/filedialogwrapper.h"

#include <QApplication>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using QmlUtils::FileDialogWrapper;

namespace {

// Runs `handle` on the dialog once the wrapper's modal dialog is up.
void whenDialogShows(std::function<void(QFileDialog*)> handle)
{
    // Has to be called before openFileDialog(), which blocks: the timer then fires inside the
    // dialog's own event loop. The same blocking lets handlers capture the test's locals by
    // reference.
    QTimer::singleShot(0, [handle] {
        QFileDialog* dialog = nullptr;
        // Keeps processing events while it polls, so the dialog can finish showing. Only a visible
        // dialog counts, which passes over a hidden one that still exists.
        const bool shown = QTest::qWaitFor([&dialog] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* candidate = qobject_cast<QFileDialog*>(widget);
                    candidate && candidate->isVisible())
                    dialog = candidate;
            }
            return dialog != nullptr;
        });
        if (!shown || !dialog) {
            QFAIL("the file dialog did not show");
            return;
        }
        handle(dialog);
    });
}

} // namespace

class tst_FileDialogWrapper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // The hook cases come first: the real-dialog cases after them show that an empty hook
    // brings the dialog back.
    void testHookAnswers_data();
    void testHookAnswers();
    void choose_data();
    void choose();
    void cancelEmitsNothing();
    void settersNotifyOnChangeOnly();

private:
    QTemporaryDir dir_;
};

void tst_FileDialogWrapper::initTestCase()
{
    // Redirects the standard locations to test folders, so the dialog doesn't touch the user's own
    // settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder")));
    // Opening for writing creates the file, and empty is enough: choose() only needs a file that
    // exists and matches the name filter.
    QFile file(dir_.filePath(QStringLiteral("demo.project")));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void tst_FileDialogWrapper::cleanup()
{
    FileDialogWrapper::setTestDialogHook({});
}

void tst_FileDialogWrapper::testHookAnswers_data()
{
    QTest::addColumn<bool>("selectDirectory");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("path");

    QTest::newRow("a folder") << true << false << "/tmp/sdk";
    QTest::newRow("a file") << false << false << "/tmp/a.project";
    QTest::newRow("cancelled") << true << true << QString();
}

void tst_FileDialogWrapper::testHookAnswers()
{
    QFETCH(bool, selectDirectory);
    QFETCH(bool, cancelled);
    QFETCH(QString, path);
    // No value means cancelled, which keeps it apart from any path, even an empty one.
    const std::optional<QString> answer = cancelled ? std::nullopt : std::optional<QString>(path);

    FileDialogWrapper wrapper;
    wrapper.setTitle(QStringLiteral("Choose SDK folder"));
    wrapper.setDirectory(dir_.path());
    wrapper.setNameFilters({ QStringLiteral("Projects (*.project)") });
    wrapper.setSelectDirectory(selectDirectory);
    QSignalSpy selected(&wrapper, &FileDialogWrapper::fileSelected);

    int asked = 0;
    // The checks sit in lambdas that are called at once because QCOMPARE and QVERIFY2 leave with a
    // plain return, which a function that returns an optional does not allow. A failed check thus
    // ends only its own lambda and the hook still answers, so the test asks currentTestFailed()
    // after the call.
    FileDialogWrapper::setTestDialogHook([&](const FileDialogWrapper& asking) {
        ++asked;
        // The settings the dialog would have been opened with.
        [&] {
            QCOMPARE(&asking, &wrapper);
            QCOMPARE(asking.title(), QStringLiteral("Choose SDK folder"));
            QCOMPARE(asking.directory(), dir_.path());
            QCOMPARE(asking.nameFilters(), QStringList { QStringLiteral("Projects (*.project)") });
            QCOMPARE(asking.selectDirectory(), selectDirectory);
        }();
        // No dialog may be up while the hook answers.
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                QVERIFY2(!qobject_cast<QFileDialog*>(widget) || !widget->isVisible(),
                         "a file dialog showed despite the test hook");
        }();
        return answer;
    });
    wrapper.openFileDialog();
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(asked, 1);
    // A cancelled choice must emit nothing at all, not a signal with an empty path.
    QCOMPARE(selected.count(), cancelled ? 0 : 1);
    if (!cancelled)
        QCOMPARE(selected.at(0).at(0).toString(), path);
}

void tst_FileDialogWrapper::choose_data()
{
    QTest::addColumn<bool>("selectDirectory");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("dirsOnly");

    QTest::newRow("a file of the name filters")
        << false << "demo.project" << int(QFileDialog::ExistingFile) << false;
    QTest::newRow("a folder") << true << "folder" << int(QFileDialog::Directory) << true;
}

void tst_FileDialogWrapper::choose()
{
    QFETCH(bool, selectDirectory);
    QFETCH(QString, choice);
    QFETCH(int, fileMode);
    QFETCH(bool, dirsOnly);

    FileDialogWrapper wrapper;
    wrapper.setTitle(QStringLiteral("Open project"));
    wrapper.setDirectory(dir_.path());
    wrapper.setNameFilters({ QStringLiteral("Projects (*.project)") });
    wrapper.setSelectDirectory(selectDirectory);
    QSignalSpy selected(&wrapper, &FileDialogWrapper::fileSelected);

    const QString path = dir_.filePath(choice);
    // Set after the comparisons in the handler, so true means that the dialog appeared and they
    // all passed.
    bool checked = false;
    whenDialogShows([&](QFileDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open project"));
        QCOMPARE(dialog->directory().absolutePath(), QDir(dir_.path()).absolutePath());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(int(dialog->fileMode()), fileMode);
        QCOMPARE(dialog->testOption(QFileDialog::ShowDirsOnly), dirsOnly);
        QCOMPARE(dialog->nameFilters(), QStringList { QStringLiteral("Projects (*.project)") });
        QVERIFY(dialog->isModal());
        checked = true;
        // Selects by full path, then accepts as the Open button would. Closing the dialog is what
        // lets openFileDialog() return.
        dialog->selectFile(path);
        // accept() is protected in QFileDialog; it is still the dialog's slot.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    wrapper.openFileDialog();

    QVERIFY2(checked, "the dialog was not inspected");
    QCOMPARE(selected.count(), 1);
    // Both sides are made absolute, so the dialog may spell the same path differently.
    QCOMPARE(QFileInfo(selected.at(0).at(0).toString()).absoluteFilePath(),
             QFileInfo(path).absoluteFilePath());
}

void tst_FileDialogWrapper::cancelEmitsNothing()
{
    FileDialogWrapper wrapper;
    wrapper.setDirectory(dir_.path());
    QSignalSpy selected(&wrapper, &FileDialogWrapper::fileSelected);

    // Without this flag the test would also pass if no dialog had come up, since nothing would be
    // emitted then either.
    bool shown = false;
    whenDialogShows([&](QFileDialog* dialog) {
        shown = true;
        dialog->reject();
    });
    wrapper.openFileDialog();

    QVERIFY(shown);
    QCOMPARE(selected.count(), 0);
}

// The second setTitle() repeats the value and must stay silent, giving one signal for two calls.
// false is already the initial value of selectDirectory, so setting it emits nothing.
void tst_FileDialogWrapper::settersNotifyOnChangeOnly()
{
    FileDialogWrapper wrapper;
    QSignalSpy title(&wrapper, &FileDialogWrapper::titleChanged);
    QSignalSpy folders(&wrapper, &FileDialogWrapper::selectDirectoryChanged);
    wrapper.setTitle(QStringLiteral("t"));
    wrapper.setTitle(QStringLiteral("t"));
    wrapper.setSelectDirectory(false);
    QCOMPARE(title.count(), 1);
    QCOMPARE(folders.count(), 0);
}

QTEST_MAIN(tst_FileDialogWrapper)

#include "tst_filedialogwrapper.moc"
