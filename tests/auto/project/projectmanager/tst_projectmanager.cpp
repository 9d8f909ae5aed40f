/*
 * Drives a project manager through its states and checks when requests are let through and which
 * signals they cause. Each case starts from a fresh workspace with two project files on disk, the
 * first of them already listed in the settings, and a manager that has not been initialised. The
 * cases call init() and deinit() and then send requests, one by one or through a shared table that
 * reduces each result to an error code. Signal spies count what was announced, and soft assert
 * spies collect the conditions reported for calls made in the wrong state.
 */
#include "config/configfile.h"
#include "config/settings.h"
#include "fs/filesystem.h"
#include "project/core/projectfile.h"
#include "project/projectmanager.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using Pr::Error;
using Pr::ProjectManager;
using TestSupport::SoftAssertSpy;

namespace {

// Compared as text with what the soft assert spy collects, so it has to match the wording of the
// asserted condition character by character.
const QString readyCondition = QStringLiteral("getState() == State::Ready");

bool writeProject(const QString& path, const QString& id, const QString& name)
{
    Pr::Project project;
    project.id = id;
    project.settings.name = name;
    project.settings.osApis[Utils::Linux] = Pr::AppApi::Cpp_CMake;
    return TestSupport::writeFile(path,
                                  QJsonDocument(Pr::toJson(project, {}, Utils::Linux)).toJson());
}

// Reduces results with different value types to a single type, which lets the request table hold
// them side by side.
template<typename T> Error errorOf(const tl::expected<T, Error>& result)
{
    // A success reads as a value no request gives, so a comparison shows it.
    return result ? Error::Empty : result.error();
}

} // namespace

class tst_ProjectManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home_;
    std::unique_ptr<TestSupport::Workspace> workspace_;
    std::unique_ptr<ProjectManager> manager_;

    QString path(const QString& relative) const { return workspace_->path(relative); }

    // Every request but init and deinit, each giving its error (Empty for a success).
    QVector<QPair<const char*, std::function<Error()>>> requests()
    {
        // The lambdas copy this raw pointer, so the table is usable only while the current manager
        // lives. Order matters when the gate is open: the registry tests expect a soft assert from
        // save and reload for an unknown id, so both come before remove takes "p1" away.
        ProjectManager* m = manager_.get();
        const QString id = QStringLiteral("p1");
        return {
            { "get", [=] { return errorOf(m->get(id)); } },
            { "findByPath", [=] { return errorOf(m->findByPath(path("One"))); } },
            { "getProjectPath", [=] { return errorOf(m->getProjectPath(id)); } },
            { "getProjectFilePath", [=] { return errorOf(m->getProjectFilePath(id)); } },
            { "getProjects", [=] { return errorOf(m->getProjects()); } },
            { "add", [=] { return errorOf(m->add(path("Two/Two.project"))); } },
            { "save", [=] { return errorOf(m->save(id, Pr::Project {})); } },
            { "reload", [=] { return errorOf(m->reload(id)); } },
            { "remove", [=] { return errorOf(m->remove(id)); } },
            { "hasBinaries", [=] { return errorOf(m->hasBinaries(id)); } },
            { "getFiles", [=] { return errorOf(m->getFiles(id)); } },
        };
    }

    // A failed check returns from this helper only, not from the test that called it, so callers
    // use it as their last step.
    void checkGateIsClosed()
    {
        QSignalSpy added(manager_.get(), &ProjectManager::added);
        QSignalSpy updated(manager_.get(), &ProjectManager::updated);
        QSignalSpy removed(manager_.get(), &ProjectManager::removed);
        const auto all = requests();
        for (const auto& request : all) {
            // A new spy for each request, so the comparison below sees exactly one condition and
            // none left over from the request before.
            SoftAssertSpy asserts;
            QCOMPARE(request.second(), Error::NotReady);
            QVERIFY2(asserts.conditions() == QStringList { readyCondition }, request.first);
        }
        QCOMPARE(added.count() + updated.count() + removed.count(), 0);
        QCOMPARE(workspace_->settings->projects().size(), 1);
    }

private slots:
    void initTestCase() { QVERIFY(TestSupport::isolateHome(home_)); }

    void init()
    {
        workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("projectmanager"));
        QVERIFY(workspace_->work.isValid());
        QVERIFY(writeProject(path("One/One.project"), "p1", "One"));
        QVERIFY(writeProject(path("Two/Two.project"), "p2", "Two"));
        // Only "One" is listed; "Two" exists just as a file, which leaves the add requests
        // something to add.
        workspace_->settings->addProject(Cf::Project { "p1", path("One/One.project") });
        manager_ = Pr::createProjectManager(workspace_->fs.get(), workspace_->settings.get());
    }

    void cleanup()
    {
        // The manager was created with raw pointers to the workspace's file system and settings,
        // so it has to go first.
        manager_.reset();
        workspace_.reset();
    }

    void gateBeforeInit()
    {
        QCOMPARE(manager_->getState(), ProjectManager::State::NotReady);
        checkGateIsClosed();
    }

    void gateAfterDeinit()
    {
        QVERIFY(manager_->init());
        // Shows that a project really was loaded, so the closed gate below follows a working
        // session and not an empty one.
        QCOMPARE(manager_->getProjects()->size(), 1);
        manager_->deinit();
        QCOMPARE(manager_->getState(), ProjectManager::State::NotReady);
        checkGateIsClosed();
    }

    void gateOpenWhenReady()
    {
        QVERIFY(manager_->init());
        SoftAssertSpy asserts;
        // Other errors are fine here: once remove has run, the requests after it no longer have a
        // "p1" to find. Only NotReady would mean that the gate was still closed.
        for (const auto& request : requests())
            QVERIFY2(request.second() != Error::NotReady, request.first);
        QVERIFY2(asserts.lines().isEmpty(), qPrintable(asserts.lines().join('\n')));
    }

    void initTwiceIsRefused()
    {
        QSignalSpy stateChanged(manager_.get(), &ProjectManager::stateChanged);
        QVERIFY(manager_->init());
        QCOMPARE(manager_->getState(), ProjectManager::State::Ready);
        QCOMPARE(stateChanged.count(), 1);

        SoftAssertSpy asserts;
        QVERIFY(!manager_->init());
        QCOMPARE(asserts.conditions(),
                 QStringList { "(state_ == State::NotReady) || (state_ == State::Error)" });
        // Still 1, from the first init(): the refused call neither changes the state nor announces
        // one.
        QCOMPARE(stateChanged.count(), 1);
        QCOMPARE(manager_->getState(), ProjectManager::State::Ready);
        // Nothing was loaded a second time.
        QCOMPARE(manager_->getProjects()->size(), 1);
    }

    void deinitAlwaysAnnounces()
    {
        QSignalSpy stateChanged(manager_.get(), &ProjectManager::stateChanged);
        manager_->deinit();
        QCOMPARE(stateChanged.count(), 1);
        QVERIFY(manager_->init());
        manager_->deinit();
        manager_->deinit();
        // One signal from the deinit() before any init(), one from init() and one from each of the
        // two calls after it: 1 + 1 + 2 = 4.
        QCOMPARE(stateChanged.count(), 4);
        QCOMPARE(manager_->getState(), ProjectManager::State::NotReady);
        // A new session loads again.
        QVERIFY(manager_->init());
        QCOMPARE(manager_->getProjects()->size(), 1);
    }

    void signalsOnlyOnSuccess()
    {
        QVERIFY(manager_->init());
        QSignalSpy added(manager_.get(), &ProjectManager::added);
        QSignalSpy updated(manager_.get(), &ProjectManager::updated);
        QSignalSpy removed(manager_.get(), &ProjectManager::removed);

        // Other.project is never written, so getting AlreadyAdded instead of a read error shows
        // that the folder is compared with the registered ones before the file is opened.
        QCOMPARE(errorOf(manager_->add(path("One/Other.project"))), Error::AlreadyAdded);
        QCOMPARE(errorOf(manager_->reload("nope")), Error::NotFound);
        QCOMPARE(errorOf(manager_->remove("nope")), Error::NotFound);
        QCOMPARE(added.count() + updated.count() + removed.count(), 0);

        const auto id = manager_->add(path("Two/Two.project"));
        QVERIFY(id);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toString(), *id);

        Pr::Project project = *manager_->get(*id);
        project.settings.displayName = QStringLiteral("Second");
        QVERIFY(manager_->save(*id, project));
        QVERIFY(manager_->reload(*id));
        // One signal from save and one from reload. The display name checked next has been through
        // the reload, so save must have put it in the file.
        QCOMPARE(updated.count(), 2);
        QCOMPARE(manager_->get(*id)->settings.displayName, QStringLiteral("Second"));

        QVERIFY(QFile::remove(path("One/One.project")));
        // The project is still in memory, so get works, but save needs the existing file as well
        // and fails without announcing an update.
        QCOMPARE(errorOf(manager_->save("p1", *manager_->get("p1"))), Error::ReadFailed);
        QCOMPARE(updated.count(), 2);

        QVERIFY(manager_->remove(*id));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toString(), *id);
        // Removing the second project leaves the first one registered, even though its file was
        // deleted above: both paths come from memory.
        QCOMPARE(*manager_->getProjectPath("p1"), path("One"));
        QCOMPARE(*manager_->getProjectFilePath("p1"), path("One/One.project"));
    }
};

QTEST_GUILESS_MAIN(tst_ProjectManager)

#include "tst_projectmanager.moc"
