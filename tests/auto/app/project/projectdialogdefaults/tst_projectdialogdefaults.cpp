/*
 * Checks how the dialog defaults tidy a requested configuration, find a free project name and
 * remember the last choices. Before each test row a fresh installation with its settings objects
 * is built, and defaults() wires a ProjectDialogDefaults to them on demand. The callback passed
 * there reads a set held by the test object, so a test can mark names as taken between two calls.
 * The other inputs are folders and settings of the current installation.
 */
#include "app/project/ProjectDialogDefaults.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::ProjectDialogDefaults;

// The dialog defaults over a settings file and real folders: no project manager, creator or
// package provider is needed for what they propose and remember.
class tst_ProjectDialogDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void prepareConfig_data();
    void prepareConfig();
    void namesBeingCreatedAreTaken();
    void requestedProjectIsRemembered_data();
    void requestedProjectIsRemembered();

private:
    ProjectDialogDefaults defaults();

    QTemporaryDir home_;
    // Raised before use, so the first installation gets 1 and no two of them share a number.
    int counter_ = 0;
    // The objects below hold plain pointers into this one. Members are destroyed in reverse order
    // of declaration, so each user has to stay below what it uses.
    std::unique_ptr<TestSupport::Installation> inst_;
    std::unique_ptr<Cf::AppSettings> appSettings_;
    std::unique_ptr<App::SettingsPresenter> settings_;
    QSet<QString> beingCreated_;
};

void tst_ProjectDialogDefaults::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

// Qt Test calls this before each test function and again before each data row. The remembered
// vendors and folder of one row therefore cannot reach the next, which expects to start from
// Local.
void tst_ProjectDialogDefaults::init()
{
    inst_ = std::make_unique<TestSupport::Installation>(++counter_);
    appSettings_ = std::make_unique<Cf::AppSettings>(inst_->config.get());
    settings_
        = std::make_unique<App::SettingsPresenter>(inst_->fs.get(), appSettings_.get(), nullptr);
    beingCreated_.clear();
}

ProjectDialogDefaults tst_ProjectDialogDefaults::defaults()
{
    // The lambda looks into beingCreated_ when it is called, not when it is made, and ignores the
    // folder argument. It captures this, so the result must not outlive the test object.
    return ProjectDialogDefaults(
        nullptr, nullptr, inst_->fs.get(), inst_->config.get(), settings_.get(),
        [this](const QString& name, const QString&) { return beingCreated_.contains(name); });
}

void tst_ProjectDialogDefaults::prepareConfig_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<bool>("blanksAroundFolder");
    QTest::addColumn<QStringList>("plugins");
    QTest::addColumn<QString>("preparedName");
    QTest::addColumn<QString>("preparedDisplayName");
    QTest::addColumn<QStringList>("preparedPlugins");

    const QStringList none;
    // The outer blanks go before the inner one is replaced: " My Game " gives My_Game and not
    // _My_Game_.
    QTest::newRow("spaces become underscores, display name kept")
        << " My Game "
        << "My Game" << false << none << "My_Game"
        << "My Game" << none;
    QTest::newRow("no display name: the trimmed name")
        << " Game " << QString() << false << none << "Game"
        << "Game" << none;
    QTest::newRow("folder with blanks around it is trimmed")
        << "Game" << QString() << true << none << "Game"
        << "Game" << none;
    // Only the leading vendor name is cut: CorvanePhysics becomes Physics, while Local has no such
    // prefix and passes unchanged. The order of the list stays.
    QTest::newRow("vendor prefixes leave the plugin names")
        << "Game" << QString() << false << QStringList { "CorvanePhysics", "Local" } << "Game"
        << "Game" << QStringList { "Physics", "Local" };
}

void tst_ProjectDialogDefaults::prepareConfig()
{
    QFETCH(QString, name);
    QFETCH(QString, displayName);
    QFETCH(bool, blanksAroundFolder);
    QFETCH(QStringList, plugins);
    QFETCH(QString, preparedName);
    QFETCH(QString, preparedDisplayName);
    QFETCH(QStringList, preparedPlugins);

    Pr::Config config;
    config.name = name;
    config.displayName = displayName;
    const QString blanks = blanksAroundFolder ? QStringLiteral(" ") : QString();
    // The blanks sit outside the whole path, so trimming has to give back exactly the folder
    // compared below.
    config.path = blanks + inst_->path(QStringLiteral("games")) + blanks;
    config.plugins = plugins;
    const Pr::Config prepared = defaults().prepareConfig(config);
    QCOMPARE(prepared.name, preparedName);
    QCOMPARE(prepared.displayName, preparedDisplayName);
    QCOMPARE(prepared.path, inst_->path(QStringLiteral("games")));
    QCOMPARE(prepared.plugins, preparedPlugins);
}

void tst_ProjectDialogDefaults::namesBeingCreatedAreTaken()
{
    const QString folder = inst_->path(QStringLiteral("names"));
    // A folder on disk is enough to take the name Game, and numbering starts at 2.
    QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("Game"))));
    QCOMPARE(defaults().makeUniqueProjectName(folder, QStringLiteral("Game")),
             QStringLiteral("Game_2"));
    // Game_2 exists in the set but not on disk, so the step to Game_3 shows that the callback is
    // asked as well as the file system.
    beingCreated_.insert(QStringLiteral("Game_2"));
    QCOMPARE(defaults().makeUniqueProjectName(folder, QStringLiteral("Game")),
             QStringLiteral("Game_3"));
}

void tst_ProjectDialogDefaults::requestedProjectIsRemembered_data()
{
    QTest::addColumn<bool>("editorPlugin");
    QTest::addColumn<bool>("enginePlugin");
    QTest::addColumn<QString>("editorVendor");
    QTest::addColumn<QString>("engineVendor");

    QTest::newRow("no plugins: the vendors stay Local") << false << false << "Local"
                                                        << "Local";
    QTest::newRow("editor plugin") << true << false << "Studio"
                                   << "Local";
    QTest::newRow("both plugins") << true << true << "Studio"
                                  << "Works";
}

void tst_ProjectDialogDefaults::requestedProjectIsRemembered()
{
    QFETCH(bool, editorPlugin);
    QFETCH(bool, enginePlugin);
    QFETCH(QString, editorVendor);
    QFETCH(QString, engineVendor);

    const ProjectDialogDefaults dialog = defaults();
    QCOMPARE(dialog.defaultEditorPluginVendor(), QStringLiteral("Local"));
    QCOMPARE(dialog.defaultEnginePluginVendor(), QStringLiteral("Local"));
    Pr::Config config;
    config.path = inst_->path(QStringLiteral("chosen/Game"));
    config.editorPlugin = editorPlugin;
    // Both vendors are filled in for every row, and the flags decide which are stored. With the
    // editor flag alone, Studio is kept, Works is dropped and the engine vendor stays Local.
    config.editorPluginVendor = QStringLiteral("Studio");
    config.enginePlugin = enginePlugin;
    config.enginePluginVendor = QStringLiteral("Works");
    dialog.rememberDefaults(config);

    // The parent of the project folder is remembered: chosen/Game gives chosen, ready for a
    // sibling project.
    QCOMPARE(dialog.defaultProjectPath(), inst_->path(QStringLiteral("chosen")));
    QCOMPARE(dialog.defaultEditorPluginVendor(), editorVendor);
    QCOMPARE(dialog.defaultEnginePluginVendor(), engineVendor);
    QVERIFY2(!QFileInfo::exists(inst_->path(QStringLiteral("chosen"))),
             "remembering the folder made it");
}

// The class with Q_OBJECT is defined in this source file, so the moc output must be included here,
// after the definition.
QTEST_MAIN(tst_ProjectDialogDefaults)
#include "tst_projectdialogdefaults.moc"
