#include "fixtureprograms.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/migration.h"
#include "project/packageprovider.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/iprojectprocessingtask.h"
#include "project/private/steps/projectprocessingtask.h"
#include "project/tasks.h"
#include "recordingsteps.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using FixtureSdk::RecordingSteps;
using TestSupport::LogCapture;
using TestSupport::SoftAssertSpy;

namespace {

// The path is relative to the template folder. installTemplate writes the script there, and the
// tests build the expected messages and arguments from the same value, so the fixture and the
// expectations stay in step.
QString upgradeScript()
{
    return QStringLiteral("utils/upgrade_template/upgrade.cvn");
}

} // namespace

// QtTest calls init() and cleanup() around each test function and around each data row, so every
// row starts with its own workspace and registries. The home folder is replaced once, before the
// first test, and home_ keeps it for the lifetime of the object.
class tst_Migration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void templateVersionFromSdkVersion_data();
    void templateVersionFromSdkVersion();

    void migrateSettings_data();
    void migrateSettings();
    void migrateSettingsWithoutRunSettings();

    void templateNotInstalled();
    void sameTemplateOnlyRefreshes();
    void missingScriptSkips();
    void upgradeFromProjectTemplateVersion();
    void upgradeFromDerivedVersion();
    void underivableVersionSkips();
    void plannedUpgradeRunsTheScriptRunner();

private:
    // A template package with the upgrade script unless told otherwise; returns its id.
    QByteArray installTemplate(const QString& name, const QString& version, bool withScript);
    Pr::Project projectWith(const QByteArray& templateId, const QString& templateVersion,
                            const QString& sdkVersion) const;
    Pr::Sdk targetSdk() const;

    QTemporaryDir home_;
    std::unique_ptr<TestSupport::Workspace> work_;
    std::unique_ptr<FixtureSdk::PackageRegistries> packages_;
};

void tst_Migration::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_Migration::init()
{
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("migration"));
    // A failed check in init() makes QtTest skip the test function, so no test body runs without a
    // valid work folder.
    QVERIFY(work_->work.isValid());
    packages_
        = std::make_unique<FixtureSdk::PackageRegistries>(work_->fs.get(), work_->config.get());
}

void tst_Migration::cleanup()
{
    // The registries were given raw pointers to the file system and configuration held by work_,
    // so they have to go before it. The members are declared in the order that gives the same
    // result on destruction.
    packages_.reset();
    work_.reset();
}

// An empty id stands for any failure: the package wasn't built, the script wasn't written or the
// registry refused the folder. Callers check for it first, since an empty templateId would send
// the planner down another path than the one under test.
QByteArray tst_Migration::installTemplate(const QString& name, const QString& version,
                                          bool withScript)
{
    const QString folder = work_->path(QStringLiteral("templates/") + name);
    FixtureSdk::TemplateOptions options;
    options.name = name;
    options.version = version;
    if (!FixtureSdk::buildTemplate(folder, options))
        return {};
    if (withScript
        && !TestSupport::writeFile(folder + QLatin1Char('/') + upgradeScript(), "-- upgrade\n"))
        return {};
    return packages_->templates->add(folder).value_or(QByteArray());
}

// The old SDK goes into the slot of the host system, and its folder is only named here, not
// created. An empty templateVersion makes the planner fall back to sdkVersion, so the two
// arguments together choose the branch a test takes.
Pr::Project tst_Migration::projectWith(const QByteArray& templateId, const QString& templateVersion,
                                       const QString& sdkVersion) const
{
    Pr::Project project;
    project.id = QStringLiteral("p1");
    project.settings.templateId = templateId;
    project.settings.templateVersion = templateVersion;
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("old_sdk");
    sdk.version = sdkVersion;
    sdk.path = work_->path(QStringLiteral("old_sdk"));
    project.setHostSdk(sdk);
    return project;
}

// Only a description: nothing is created at the path here. That is enough for tests that just
// record steps; the one that runs the upgrade first writes a script runner at the tool path
// computed from this SDK.
Pr::Sdk tst_Migration::targetSdk() const
{
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("new_sdk");
    sdk.version = QStringLiteral("2.20.0");
    sdk.internalVersion = 57;
    sdk.path = work_->path(QStringLiteral("new_sdk"));
    return sdk;
}

void tst_Migration::templateVersionFromSdkVersion_data()
{
    QTest::addColumn<QString>("sdkVersion");
    QTest::addColumn<QString>("expected");

    // The expected form is three numbers joined by dots, with missing ones filled in as 0,
    // followed by "_1". So "2.16" becomes 2, 16, 0 and then "2.16.0_1".
    QTest::newRow("three numbers") << "2.16.1"
                                   << "2.16.1_1";
    QTest::newRow("two numbers") << "2.16"
                                 << "2.16.0_1";
    QTest::newRow("one number") << "3"
                                << "3.0.0_1";
    QTest::newRow("fourth number ignored") << "2.16.1.7"
                                           << "2.16.1_1";
    // The version is cut at the first underscore or dash, whichever comes earlier, before it is
    // split at the dots. Both "2.17_x-y" and "2.17-x_y" shrink to "2.17" and give "2.17.0_1".
    QTest::newRow("suffix after underscore") << "2.18.2_beta"
                                             << "2.18.2_1";
    QTest::newRow("suffix after dash") << "2.18-rc1"
                                       << "2.18.0_1";
    QTest::newRow("underscore before dash") << "2.17_x-y"
                                            << "2.17.0_1";
    QTest::newRow("dash before underscore") << "2.17-x_y"
                                            << "2.17.0_1";
    // Empty parts vanish instead of counting as 0: "2..5." leaves 2 and 5, so 5 moves up to second
    // place and the result is "2.5.0_1", not "2.0.5_1".
    QTest::newRow("empty parts dropped") << "2..5."
                                         << "2.5.0_1";
    QTest::newRow("leading zeros") << "02.016.01"
                                   << "2.16.1_1";
    // A bad part matters only among the first three. Here "x" is second and the whole result is
    // empty, while in the next row it is fourth and is never used. An empty result tells the
    // planner that no version can be derived.
    QTest::newRow("non-number in first three") << "2.x.1"
                                               << "";
    QTest::newRow("non-number after the third") << "2.16.1.x"
                                                << "2.16.1_1";
    QTest::newRow("not starting with numbers") << "beta"
                                               << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only dots") << "..."
                               << "";
    QTest::newRow("only a suffix") << "_2.16"
                                   << "";
}

void tst_Migration::templateVersionFromSdkVersion()
{
    QFETCH(QString, sdkVersion);
    QFETCH(QString, expected);
    QCOMPARE(Pr::Private::templateVersionFromSdkVersion(sdkVersion), expected);
}

// Both version bounds are columns, because a rule applies only when the range crosses its version.
// The arguments are rewritten on the way to 54 and the first Vr is dropped on the way to 55; the
// rows cover each rule alone, both together and neither.
void tst_Migration::migrateSettings_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QVector<Pr::AppTemplate>>("templates");
    QTest::addColumn<QString>("expectedArgs");
    QTest::addColumn<QVector<Pr::AppTemplate>>("expectedTemplates");

    using T = Pr::AppTemplate;
    const QVector<T> twoVr { T::Empty, T::Vr, T::Ig, T::Vr };

    // Both rules apply. A and B are in the config's plugin list and get the prefix, runs of blanks
    // fold to one, and of the two Vr entries only the first goes, leaving Empty, Ig, Vr.
    QTest::newRow("53 to 55") << 53 << 55 << "-extern_plugin  A,B  -x" << twoVr
                              << "-extern_plugin CorvaneA,CorvaneB -x"
                              << QVector<T> { T::Empty, T::Ig, T::Vr };
    QTest::newRow("55 to 56 changes nothing")
        << 55 << 56 << "-extern_plugin  A,B  -x" << twoVr << "-extern_plugin  A,B  -x" << twoVr;
    QTest::newRow("53 to 54 folds blanks without the switch")
        << 53 << 54 << "  -a   -b  " << twoVr << "-a -b" << twoVr;
    // The range starts at 54, so the argument rule is already behind it: the double blank and the
    // bare name A have to survive. Only the template list changes.
    QTest::newRow("54 to 55 only drops the first Vr")
        << 54 << 55 << "-extern_plugin  A" << twoVr << "-extern_plugin  A"
        << QVector<T> { T::Empty, T::Ig, T::Vr };
    // C isn't in the plugin list, and CorvaneB already has its prefix, so neither is touched. The
    // empty name between the commas keeps its place, and a second switch in the same line is
    // handled like the first.
    QTest::newRow("unknown plugins, empty names and prefixed ones stay")
        << 50 << 54 << "-extern_plugin A,,C,CorvaneB -extern_plugin B" << twoVr
        << "-extern_plugin CorvaneA,,C,CorvaneB -extern_plugin CorvaneB" << twoVr;
    QTest::newRow("names are case-sensitive")
        << 53 << 54 << "-extern_plugin a,B -EXTERN_PLUGIN A" << twoVr
        << "-extern_plugin a,CorvaneB -EXTERN_PLUGIN A" << twoVr;
    QTest::newRow("switch as last argument")
        << 53 << 54 << "-x -extern_plugin" << twoVr << "-x -extern_plugin" << twoVr;
    // An empty or backward range must change nothing. The double blank in the arguments would fold
    // if the rewriting ran at all, so it shows even a rewrite that finds no plugin to rename.
    QTest::newRow("from equals to")
        << 54 << 54 << "-extern_plugin  A" << twoVr << "-extern_plugin  A" << twoVr;
    QTest::newRow("from above to")
        << 56 << 50 << "-extern_plugin  A" << twoVr << "-extern_plugin  A" << twoVr;
    QTest::newRow("no Vr to drop")
        << 54 << 56 << "" << QVector<T> { T::Ig } << "" << QVector<T> { T::Ig };
}

void tst_Migration::migrateSettings()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, args);
    QFETCH(QVector<Pr::AppTemplate>, templates);
    QFETCH(QString, expectedArgs);
    QFETCH(QVector<Pr::AppTemplate>, expectedTemplates);

    Pr::Config config;
    // These are the names the argument rule looks for. The list itself must come out unchanged,
    // which is checked last: the prefix belongs in the command line only.
    config.plugins = QStringList { "A", "B" };
    config.appTemplates = templates;
    config.runSettings = Pr::RunSettings();
    config.runSettings->args = args;

    config.migrateSettings(quint16(from), quint16(to));

    QCOMPARE(config.runSettings->args, expectedArgs);
    QCOMPARE(config.appTemplates, expectedTemplates);
    QCOMPARE(config.plugins, (QStringList { "A", "B" }));
}

// The run settings are optional. Without them the argument rule has nothing to work on and must
// not create them, but the template rule still has to run, so the single Vr goes and the list ends
// up empty.
void tst_Migration::migrateSettingsWithoutRunSettings()
{
    Pr::Config config;
    config.plugins = QStringList { "A" };
    config.appTemplates = { Pr::AppTemplate::Vr };
    config.migrateSettings(53, 55);
    QVERIFY2(!config.runSettings, "the migration made run settings up");
    QVERIFY(config.appTemplates.isEmpty());
}

void tst_Migration::templateNotInstalled()
{
    Pr::Config config;
    config.templateId = "missing_template";
    config.templateName = QStringLiteral("kept");
    RecordingSteps steps;

    SoftAssertSpy spy;
    Pr::Private::addTemplateMigration(&steps, config, projectWith("other", {}, "2.16"), targetSdk(),
                                      packages_->provider.get());

    // An id unknown to the provider trips a soft assertion, which the spy catches by its condition
    // text. The planner then returns before it changes the config, so the name set above is still
    // there.
    QCOMPARE(spy.conditions(), QStringList { "tmpl" });
    QVERIFY(steps.calls.isEmpty());
    QCOMPARE(config.templateName, QStringLiteral("kept"));
}

void tst_Migration::sameTemplateOnlyRefreshes()
{
    const QByteArray id = installTemplate(QStringLiteral("tpl"), QStringLiteral("1.4.0_1"), true);
    QVERIFY(!id.isEmpty());
    Pr::Config config;
    config.templateId = id;
    RecordingSteps steps;

    LogCapture log;
    // The project holds the same template id with an older version, 1.0.0_1 against 1.4.0_1. The
    // equal id alone rules out an upgrade; the name and version in the config are still taken from
    // the installed package.
    Pr::Private::addTemplateMigration(&steps, config, projectWith(id, "1.0.0_1", "2.16"),
                                      targetSdk(), packages_->provider.get());

    QCOMPARE(config.templateName, QStringLiteral("tpl"));
    QCOMPARE(config.templateVersion, QStringLiteral("1.4.0_1"));
    QVERIFY2(steps.calls.isEmpty(), "the same template got an upgrade step");
    QVERIFY(log.texts().isEmpty());
}

void tst_Migration::missingScriptSkips()
{
    const QByteArray id = installTemplate(QStringLiteral("tpl"), QStringLiteral("1.4.0_1"), false);
    QVERIFY(!id.isEmpty());
    Pr::Config config;
    config.templateId = id;
    RecordingSteps steps;

    LogCapture log;
    // The project's template id differs and its version is known, so the missing script is the
    // only reason left to skip. The config is refreshed before that decision, as the version check
    // at the end shows.
    Pr::Private::addTemplateMigration(&steps, config, projectWith("older", "1.0.0_1", "2.16"),
                                      targetSdk(), packages_->provider.get());

    const QString folder = packages_->provider->getTemplate(id)->path;
    QCOMPARE(log.texts(QStringLiteral("Project"), QtInfoMsg),
             QStringList { "Template migration script not found, skipping: " + folder
                           + QLatin1Char('/') + upgradeScript() });
    QVERIFY(steps.calls.isEmpty());
    QCOMPARE(config.templateVersion, QStringLiteral("1.4.0_1"));
}

void tst_Migration::upgradeFromProjectTemplateVersion()
{
    const QByteArray id = installTemplate(QStringLiteral("tpl"), QStringLiteral("1.4.0_1"), true);
    QVERIFY(!id.isEmpty());
    Pr::Config config;
    config.templateId = id;
    RecordingSteps steps;

    LogCapture log;
    // The SDK version "beta" can't be turned into a template version, so the step can only carry
    // 1.0.0_1 if the stored version is used first and no derivation is tried.
    Pr::Private::addTemplateMigration(&steps, config, projectWith("older", "1.0.0_1", "beta"),
                                      targetSdk(), packages_->provider.get());

    const QString folder = packages_->provider->getTemplate(id)->path;
    // The recorder joins the step name and its arguments with a bar. The script is passed relative
    // to the template folder, which follows as an argument of its own; the task puts the two
    // together when it runs.
    const QString expected
        = QStringList { "upgradeTemplate", Pr::Private::scriptToolPath(targetSdk()),
                        upgradeScript(), folder, "1.0.0_1" }
              .join(QLatin1Char('|'));
    QCOMPARE(steps.calls, QStringList { expected });
    QVERIFY2(log.texts().isEmpty(), "a stored template version needs no message");
}

void tst_Migration::upgradeFromDerivedVersion()
{
    const QByteArray id = installTemplate(QStringLiteral("tpl"), QStringLiteral("1.4.0_1"), true);
    QVERIFY(!id.isEmpty());
    Pr::Config config;
    config.templateId = id;
    RecordingSteps steps;

    LogCapture log;
    // With no stored template version, "2.16" from the old SDK is turned into 2.16.0_1. The choice
    // is logged as information, because the version handed to the script is then an assumption.
    Pr::Private::addTemplateMigration(&steps, config, projectWith("older", {}, "2.16"), targetSdk(),
                                      packages_->provider.get());

    const QString folder = packages_->provider->getTemplate(id)->path;
    const QString expected
        = QStringList { "upgradeTemplate", Pr::Private::scriptToolPath(targetSdk()),
                        upgradeScript(), folder, "2.16.0_1" }
              .join(QLatin1Char('|'));
    QCOMPARE(steps.calls, QStringList { expected });
    QCOMPARE(log.texts(QStringLiteral("Project"), QtInfoMsg),
             QStringList {
                 "Project has no template version, using 2.16.0_1 derived from SDK version 2.16" });
}

void tst_Migration::underivableVersionSkips()
{
    const QByteArray id = installTemplate(QStringLiteral("tpl"), QStringLiteral("1.4.0_1"), true);
    QVERIFY(!id.isEmpty());
    Pr::Config config;
    config.templateId = id;
    RecordingSteps steps;

    LogCapture log;
    Pr::Private::addTemplateMigration(&steps, config, projectWith("older", {}, "beta"), targetSdk(),
                                      packages_->provider.get());

    // Without a starting version the script can't be told what to upgrade from, so no step is
    // planned and a warning names the SDK version. The name from the new template is taken over
    // all the same.
    QVERIFY(steps.calls.isEmpty());
    QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
             QStringList {
                 "Can't derive template version from SDK version, skipping template migration: "
                 "beta" });
    QCOMPARE(config.templateName, QStringLiteral("tpl"));
}

void tst_Migration::plannedUpgradeRunsTheScriptRunner()
{
    const QByteArray id = installTemplate(QStringLiteral("tpl"), QStringLiteral("1.4.0_1"), true);
    QVERIFY(!id.isEmpty());
    const Pr::Sdk target = targetSdk();
    QVERIFY(FixtureSdk::writeScriptRunner(Pr::Private::scriptToolPath(target), {}));
    const QString record = work_->path(QStringLiteral("runner.record"));
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(record));
    const QString projectFolder = work_->path(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(projectFolder));

    Pr::Private::ProjectProcessingTask task(projectFolder, std::make_unique<Pr::FileList>(),
                                            work_->fs.get(), Utils::Host::osType(), false);
    Pr::Config config;
    config.templateId = id;
    Pr::Private::addTemplateMigration(&task, config, projectWith("older", {}, "2.16"), target,
                                      packages_->provider.get());
    // The spy is connected before run() so that no signal is missed. Its wait() counts only
    // signals that arrive while it waits, so the test relies on the task finishing through the
    // event loop, after run() has returned.
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(finished.wait(30000));
    qunsetenv(FixtureSdk::recordVariable().constData());

    const auto started = FixtureSdk::readStandInRecord(record);
    QVERIFY2(started, "the script runner was not started");
    const QString folder = packages_->provider->getTemplate(id)->path;
    QCOMPARE(started->arguments,
             (QStringList { folder + QLatin1Char('/') + upgradeScript(), "--from", "2.16.0_1",
                            "--template_dir", folder }));
    // The working directory is compared in canonical form, because the temporary folder may be
    // reached through a symbolic link while the process reports the resolved path.
    QCOMPARE(started->workingDirectory, QFileInfo(projectFolder).canonicalFilePath());
    QCOMPARE(task.report().logs.size(), 1);
    QCOMPARE(task.report().logs.first().kind, int(Pr::MigrationReport::TemplateLog));
    QVERIFY(!task.report().failed);
}

QTEST_GUILESS_MAIN(tst_Migration)
#include "tst_migration.moc"
