/*
 * Checks how the project registry keeps three places in step: its projects in memory, the list of
 * entries in the settings and the project files on disk. Most cases write and list project files,
 * build a registry on the workspace, call load() and then compare the ids in memory, the listed
 * ids and the file contents, since an operation may change one of them and must leave the others
 * alone. Data-driven cases cover the repairs done on loading and the errors of add and reload. One
 * case needs a user without root rights, so the test program starts itself again in a helper mode
 * that main() selects.
 */
#include "config/configfile.h"
#include "config/settings.h"
#include "fs/filesystem.h"
#include "project/core/projectfile.h"
#include "project/private/registry/registry.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/tinyvolume.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <memory>

#include <unistd.h>

using Pr::Error;
using Pr::Private::Registry;
using TestSupport::LogCapture;
using TestSupport::SoftAssertSpy;

namespace {

// A project as this program writes it: one Linux slot whose API is CMake.
QJsonObject projectDocument(const QString& id, const QString& name, const Pr::FileList& files = {})
{
    Pr::Project project;
    project.id = id;
    project.settings.name = name;
    project.settings.osApis[Utils::Linux] = Pr::AppApi::Cpp_CMake;
    return Pr::toJson(project, files, Utils::Linux);
}

bool writeDocument(const QString& path, const QJsonObject& document)
{
    return TestSupport::writeFile(path, QJsonDocument(document).toJson());
}

// Text that does not parse to a JSON object gives an empty object, so a damaged file shows up as a
// failed comparison in the test and not as a crash.
QJsonObject readDocument(const QString& path)
{
    return QJsonDocument::fromJson(TestSupport::fileContents(path)).object();
}

// Ids of the entries in the settings, in list order. They are compared apart from the registered
// ids because an entry can stay listed while its project is not in memory.
QStringList listedIds(const Cf::ISettings& settings)
{
    QStringList ids;
    for (const Cf::Project& entry : settings.projects())
        ids << entry.id;
    return ids;
}

QStringList registeredIds(const Registry& registry)
{
    QStringList ids;
    for (const auto& entry : registry.list())
        ids << entry.first;
    return ids;
}

// Turns the code into its enumerator name, so a failed comparison prints a readable word in place
// of a number.
QString errorText(Error error)
{
    return QString::fromLatin1(QMetaEnum::fromType<Error>().valueToKey(int(error)));
}

// Puts success and failure into one string, which lets a single comparison check both whether a
// call failed and how.
template<typename T> QString outcome(const tl::expected<T, Error>& result)
{
    return result ? QStringLiteral("ok") : errorText(result.error());
}

// Accepts lower-case hex digits without braces: 8 + 4 + 4 + 4 + 12 digits and 4 hyphens make 36
// characters. The size is checked as well because "$" in the pattern also matches before a
// trailing line break.
bool isGeneratedId(const QString& id)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return id.size() == 36 && uuid.match(id).hasMatch();
}

// The name, version and OS are the parts of the expected id: "alpha" here leads to
// samples_pack_alpha2.21windows.
QByteArray samplesPackManifest(const QByteArray& name)
{
    return "<manifest><name>" + name + "</name><version>2.21</version><os>windows</os></manifest>";
}

// First argument that makes main() run the helper instead of the tests; the second is the folder
// to work in.
const char helperSwitch[] = "--unprivileged-helper";
// User and group id the helper runs under when the tests themselves were started as root.
const uid_t nobodyId = 65534;

// Saves a project into a folder its user may not write to and prints the outcome, whether the
// registered project was kept and whether the file kept its bytes. Runs as an unprivileged user:
// root would write anyway.
int runSaveHelper(const QString& root)
{
    // Each setup step that fails has its own exit code, which tells the parent test where it
    // stopped. Code 0 means only that the save was tried; how it went is in the printed text.
    if (!TestSupport::isolateHome(root + QStringLiteral("/home")))
        return 3;
    const auto config = TestSupport::freshConfigFile(QStringLiteral("projectregistry-helper"));
    Fs::FileSystem fs(config.get());
    Cf::Settings settings(config.get());
    const QString folder = root + QStringLiteral("/One");
    const QString file = folder + QStringLiteral("/One.project");
    if (!writeDocument(file, projectDocument("p1", "One")))
        return 4;
    settings.addProject(Cf::Project { "p1", file });
    Registry registry(&fs, &settings);
    registry.load();
    const QByteArray before = TestSupport::fileContents(file);
    // Only the folder loses its write permission, and the file keeps its own. The registry can
    // therefore still read the file list that save carries over, and the failure comes from the
    // write that follows.
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner))
        return 5;

    // A copy, so changing it leaves the registered project as it was until save accepts it.
    Pr::Project changed = *registry.get("p1");
    changed.settings.displayName = QStringLiteral("changed");
    const auto result = registry.save("p1", changed);
    // Given back before the result is printed, because the parent's temporary folder cannot be
    // cleaned up while this one refuses changes.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The document was written without a display name, so an empty one means that the registry
    // still holds the old project. The parent expects these words exactly: "WriteFailed kept
    // unchanged".
    QTextStream(stdout) << outcome(
        result) << ' ' << (registry.get("p1")->settings.displayName.isEmpty() ? "kept" : "replaced")
                        << ' '
                        << (TestSupport::fileContents(file) == before ? "unchanged" : "written");
    return 0;
}

} // namespace

class tst_ProjectRegistry : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so all cases share one isolated home while each gets a
    // workspace of its own.
    QTemporaryDir home_;
    std::unique_ptr<TestSupport::Workspace> workspace_;

    QString path(const QString& relative) const { return workspace_->path(relative); }
    // Writes a project file and lists it under `entryId`.
    QString listProject(const QString& entryId, const QString& relative,
                        const QJsonObject& document)
    {
        // An empty document lists the path without writing a file, which is how the cases get a
        // missing project. Failure ends the program through qFatal because QVERIFY returns without
        // a value and cannot be used in a function that returns a string.
        const QString file = path(relative);
        if (!document.isEmpty() && !writeDocument(file, document))
            qFatal("cannot write %s", qPrintable(file));
        // The entry id is passed apart from the document's own id, as the two may differ: the
        // registry looks projects up by the entry id.
        workspace_->settings->addProject(Cf::Project { entryId, file });
        return file;
    }
    // Returns a registry that has not loaded anything yet, so a case can still prepare files and
    // settings. It works on raw pointers into the workspace; as a local of the test it is gone
    // before cleanup() resets that.
    std::unique_ptr<Registry> registry(Utils::OsType os = Utils::Host::osType())
    {
        return std::make_unique<Registry>(workspace_->fs.get(), workspace_->settings.get(), os);
    }

private slots:
    void initTestCase() { QVERIFY(TestSupport::isolateHome(home_)); }

    void init()
    {
        // A settings file of its own per case (QSettings caches files by name).
        workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("projectregistry"));
        QVERIFY(workspace_->work.isValid());
    }

    void cleanup() { workspace_.reset(); }

    // The key decides whether two listed paths count as the same file. Under the Windows rule the
    // whole path is put in lower case; under the Linux rule it stays as it is.
    void seenPathKeyFollowsTheOs()
    {
        const QString path = QStringLiteral("C:/Projects/Harbour/Harbour.project");
        QCOMPARE(Pr::Private::seenPathKey(path, Utils::Win),
                 QStringLiteral("c:/projects/harbour/harbour.project"));
        QCOMPARE(Pr::Private::seenPathKey(path, Utils::Linux), path);
    }

    void loadKeepsDropsAndRepairs_data()
    {
        // An id in `listed` but not in `registered` belongs to an entry that could not be loaded
        // and was kept anyway. That is e4 in both rows, while e3 is gone from both lists because
        // its file does not exist.
        QTest::addColumn<Utils::OsType>("os");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("registered");

        // e1 valid, e2 the same path in another case, e3 missing, e4 version "1", e5 no id.
        QTest::newRow("windows rule: other case is the same file")
            << Utils::Win << QStringList { "e1", "e4", "e5" } << QStringList { "e1", "e5" };
        QTest::newRow("linux rule: other case is another file")
            << Utils::Linux << QStringList { "e1", "e2", "e4", "e5" }
            << QStringList { "e1", "e2", "e5" };
    }

    void loadKeepsDropsAndRepairs()
    {
        QFETCH(Utils::OsType, os);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, registered);

        listProject("e1", "Harbour/Harbour.project", projectDocument("id-valid", "Harbour"));
        // Both spellings are written as separate files, so when the Windows rule drops e2 the
        // reason is the path key and not a file that could not be read.
        listProject("e2", "harbour/Harbour.project", projectDocument("id-lower", "Harbour"));
        listProject("e3", "Gone/Gone.project", {});
        QJsonObject old = projectDocument("id-old", "Old");
        // Too old to be loaded. The entry has to stay listed and the file has to keep its bytes,
        // so the user's project is not lost.
        old.insert("version", "1");
        const QString oldFile = listProject("e4", "Old/Old.project", old);
        QJsonObject noId = projectDocument(QString(), "Anon");
        noId.remove("id");
        const QString noIdFile = listProject("e5", "Anon/Anon.project", noId);
        const QByteArray oldBytes = TestSupport::fileContents(oldFile);

        auto reg = registry(os);
        reg->load();

        QCOMPARE(listedIds(*workspace_->settings), listed);
        QCOMPARE(registeredIds(*reg), registered);
        // The lookup uses the entry id "e1", while the project keeps the id from its file.
        QCOMPARE(reg->get("e1")->id, QStringLiteral("id-valid"));
        QCOMPARE(outcome(reg->get("e4")), errorText(Error::NotFound));
        QCOMPARE(TestSupport::fileContents(oldFile), oldBytes);

        // Registered under its entry, with a new id of its own written to its file.
        const QString newId = reg->get("e5")->id;
        QVERIFY2(isGeneratedId(newId), qPrintable(newId));
        QCOMPARE(readDocument(noIdFile).value("id").toString(), newId);
        QCOMPARE(*reg->filePath("e5"), noIdFile);
    }

    void missingPathStillCountsAsSeen_data()
    {
        // The missing entry is listed first. Under the Windows rule both paths share one key, so
        // the readable entry is dropped as a repeat after the missing one has been dropped too,
        // and nothing is left. Under the Linux rule the keys differ and only the missing entry
        // goes.
        QTest::addColumn<Utils::OsType>("os");
        QTest::addColumn<QStringList>("listed");

        QTest::newRow("windows rule") << Utils::Win << QStringList {};
        QTest::newRow("linux rule") << Utils::Linux << QStringList { "readable" };
    }

    void missingPathStillCountsAsSeen()
    {
        QFETCH(Utils::OsType, os);
        QFETCH(QStringList, listed);

        listProject("missing", "harbour/Harbour.project", {});
        listProject("readable", "Harbour/Harbour.project", projectDocument("p1", "Harbour"));
        auto reg = registry(os);
        reg->load();
        QCOMPARE(listedIds(*workspace_->settings), listed);
        QCOMPARE(registeredIds(*reg), listed);
    }

    // An entry without a path is not treated like one whose file is missing: load() skips it but
    // leaves it in the settings, in its old place.
    void emptyPathStaysListed()
    {
        workspace_->settings->addProject(Cf::Project { "blank", QString() });
        listProject("e1", "Harbour/Harbour.project", projectDocument("p1", "Harbour"));
        auto reg = registry();
        reg->load();
        QCOMPARE(listedIds(*workspace_->settings), (QStringList { "blank", "e1" }));
        QCOMPARE(registeredIds(*reg), QStringList { "e1" });
    }

    void repeatedProjectIdGetsANewOne()
    {
        // The second folder is a copy of the first: its file holds the id registered before it.
        const QString first
            = listProject("p1", "First/First.project", projectDocument("p1", "First"));
        const QString second
            = listProject("p2", "Second/Second.project", projectDocument("p1", "Second"));
        // Taken before loading, to show that the project registered first keeps both its id and
        // its file; only the later copy is changed.
        const QByteArray firstBytes = TestSupport::fileContents(first);
        auto reg = registry();
        reg->load();
        QCOMPARE(registeredIds(*reg), (QStringList { "p1", "p2" }));
        QCOMPARE(reg->get("p1")->id, QStringLiteral("p1"));
        // The entry is still found as "p2"; only the id inside the project and its file is new.
        const QString newId = reg->get("p2")->id;
        QVERIFY2(isGeneratedId(newId), qPrintable(newId));
        QCOMPARE(readDocument(second).value("id").toString(), newId);
        QCOMPARE(TestSupport::fileContents(first), firstBytes);
    }

    // Comparing bytes is what makes this work: a rewrite with the same content would look equal
    // once parsed, but its indentation would differ from the compact text.
    void unchangedFileIsNotRewritten()
    {
        QJsonObject document = projectDocument("p1", "Harbour");
        const QString file = listProject("p1", "Harbour/Harbour.project", document);
        // Written in another layout than the registry would write it.
        QVERIFY(
            TestSupport::writeFile(file, QJsonDocument(document).toJson(QJsonDocument::Compact)));
        const QByteArray before = TestSupport::fileContents(file);
        auto reg = registry();
        reg->load();
        QCOMPARE(registeredIds(*reg), QStringList { "p1" });
        QCOMPARE(TestSupport::fileContents(file), before);
    }

    void ideArgumentsBecomePlaceholders_data()
    {
        // Rows with version 0 are converted on load. To end up with "$(File) $(Folder)", the file
        // path must be matched before the folder, since the folder is the start of that path and
        // would otherwise be replaced inside it.
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("args");
        QTest::addColumn<int>("configVersion");
        QTest::addColumn<QString>("expected");

        // <folder> is the project folder, written with "/".
        QTest::newRow("written with slashes")
            << "cmakecpp"
            << "<folder>/source/CMakeLists.txt <folder>" << 0 << "$(File) $(Folder)";
        QTest::newRow("written with backslashes")
            << "cmakecpp"
            << "<folder\\>\\source\\CMakeLists.txt <folder\\>" << 0 << "$(File) $(Folder)";
        // The API decides which file counts as the IDE project file: source/CMakeLists.txt for
        // CMake, and here the .csproj directly in the project folder.
        QTest::newRow("C# project file")
            << "csdnc"
            << "<folder>/Harbour.csproj <folder>" << 0 << "$(File) $(Folder)";
        // Empty arguments do not stay empty; they become the folder placeholder.
        QTest::newRow("empty") << "cmakecpp"
                               << "" << 0 << "$(Folder)";
        QTest::newRow("other case is another path")
            << "cmakecpp"
            << "<FOLDER>/source/CMakeLists.txt" << 0 << "<FOLDER>/source/CMakeLists.txt";
        // No IDE project file to name: only the folder becomes a placeholder.
        QTest::newRow("script project") << "corvane"
                                        << "<folder> --wait" << 0 << "$(Folder) --wait";
        // Version 1 marks arguments that were converted before. They contain the literal folder
        // path on purpose, and it has to stay.
        QTest::newRow("already placeholders") << "cmakecpp"
                                              << "<folder> --wait" << 1 << "<folder> --wait";
    }

    void ideArgumentsBecomePlaceholders()
    {
        QFETCH(QString, api);
        QFETCH(QString, args);
        QFETCH(int, configVersion);
        QFETCH(QString, expected);

        const QString folder = path("Harbour");
        QString backslashed = folder;
        backslashed.replace('/', '\\');
        // The workspace path is known only at run time, so the rows use markers. The same function
        // fills in the arguments and the expected text, which keeps both on the same path. It
        // takes its text by value because replace() changes the string it is called on.
        const auto fill = [&](QString text) {
            return text.replace("<folder\\>", backslashed)
                .replace("<folder>", folder)
                .replace("<FOLDER>", folder.toUpper());
        };
        QJsonObject document = projectDocument("p1", "Harbour");
        QJsonObject projectSettings = document.value("project_settings").toObject();
        // Replaces the whole per-OS object, so the row's API is the only one in the document and
        // the default CMake slot is gone.
        projectSettings.insert("per_os",
                               QJsonObject { { "linux", QJsonObject { { "api", api } } } });
        document.insert("project_settings", projectSettings);
        document.insert("ide_settings",
                        QJsonObject { { "tool", "custom" },
                                      { "app_name", "code" },
                                      { "arguments", fill(args) },
                                      { "config_version", configVersion } });
        const QString file = listProject("p1", "Harbour/Harbour.project", document);
        const QByteArray before = TestSupport::fileContents(file);

        auto reg = registry();
        reg->load();
        const auto project = reg->get("p1");
        // Both levels are checked before they are used: the lookup may fail, and a project may
        // have no IDE settings.
        QVERIFY(project && project->ideSettings);
        QCOMPARE(project->ideSettings->args, fill(expected));
        // Holds in all rows: version 0 is raised to 1 together with the conversion, and version 1
        // stays. A second load therefore finds nothing left to convert.
        QCOMPARE(project->ideSettings->configVersion, 1);
        const QJsonObject ide = readDocument(file).value("ide_settings").toObject();
        QCOMPARE(ide.value("arguments").toString(), fill(expected));
        QCOMPARE(ide.value("config_version").toInt(), 1);
        // With nothing to convert, the file must not be written again either.
        if (configVersion >= 1)
            QCOMPARE(TestSupport::fileContents(file), before);
    }

    void samplesPackIdFromFirstSampleFile_data()
    {
        QTest::addColumn<QString>("storedId");
        QTest::addColumn<QStringList>("sampleFiles"); // name=content; "-" for a broken file
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("warned");

        // The files are listed with b before a, yet a.sample is used, so the order of names
        // decides. Its id is the prefix followed by name, version and OS: alpha, 2.21 and windows.
        QTest::newRow("first by name") << "" << QStringList { "b.sample=beta", "a.sample=alpha" }
                                       << "samples_pack_alpha2.21windows" << false;
        // The search does not move on to b.sample when the first file is broken: no id is set, and
        // a warning names the file.
        QTest::newRow("broken first file")
            << "" << QStringList { "a.sample=-", "b.sample=beta" } << "" << true;
        QTest::newRow("no sample file") << "" << QStringList { "a.xml=alpha" } << "" << false;
        // A stored id wins over what a sample file would give, so pack-1 is not replaced by the id
        // built from alpha.
        QTest::newRow("id already stored")
            << "pack-1" << QStringList { "a.sample=alpha" } << "pack-1" << false;
    }

    void samplesPackIdFromFirstSampleFile()
    {
        QFETCH(QString, storedId);
        QFETCH(QStringList, sampleFiles);
        QFETCH(QString, expected);
        QFETCH(bool, warned);

        QJsonObject document = projectDocument("p1", "Harbour");
        QJsonObject projectSettings = document.value("project_settings").toObject();
        projectSettings.insert("samples_pack", storedId);
        document.insert("project_settings", projectSettings);
        const QString file = listProject("p1", "Harbour/Harbour.project", document);
        for (const QString& sample : sampleFiles) {
            // The part before the first "=" is the file name and the rest its content, so
            // "b.sample=beta" writes a manifest named beta to b.sample. The content "-" stands for
            // a manifest that is cut off and cannot be parsed.
            const QString name = sample.section('=', 0, 0);
            const QByteArray content = sample.section('=', 1).toUtf8();
            QVERIFY(TestSupport::writeFile(path("Harbour/" + name),
                                           content == "-" ? QByteArray("<manifest")
                                                          : samplesPackManifest(content)));
        }
        const QByteArray before = TestSupport::fileContents(file);

        // Has to exist before load(), since the warning is logged during loading.
        LogCapture log;
        auto reg = registry();
        reg->load();
        QCOMPARE(QString::fromLatin1(reg->get("p1")->settings.samplesPackId), expected);
        QCOMPARE(readDocument(file).value("project_settings").toObject().value("samples_pack"),
                 QJsonValue(expected));
        const QStringList warnings = log.texts(QStringLiteral("Project"), QtWarningMsg);
        if (warned) {
            QCOMPARE(warnings,
                     QStringList { "Failed to migrate project: invalid samples pack file "
                                   + path("Harbour/a.sample") });
        } else {
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        }
        // True for every row but the first, where a new id is stored. In the others the project
        // did not change, so its file must keep its bytes.
        if (expected == storedId)
            QCOMPARE(TestSupport::fileContents(file), before);
    }

    void addRefusals_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<QString>("error");

        QJsonObject v4 = projectDocument("p2", "Four");
        v4.insert("version", "4");
        QJsonObject v2 = projectDocument("p2", "Two");
        v2.insert("version", "2");
        v2.insert("sdk", QJsonObject { { "key", "sdk_2.19" } });

        // The document itself is valid and has an id of its own; it is refused only because its
        // folder already belongs to a registered project.
        QTest::newRow("other file in a registered project's folder")
            << "Harbour/Other.project" << QJsonDocument(projectDocument("p2", "Other")).toJson()
            << errorText(Error::AlreadyAdded);
        QTest::newRow("missing file")
            << "Gone/Gone.project" << QByteArray() << errorText(Error::ReadFailed);
        QTest::newRow("not a JSON object")
            << "List/List.project" << QByteArray("[1, 2]") << errorText(Error::InvalidFormat);
        // Unlike reload, which reports UnsupportedVersion for such a file, add gives
        // InvalidFormat.
        QTest::newRow("version 4")
            << "Four/Four.project" << QJsonDocument(v4).toJson() << errorText(Error::InvalidFormat);
        QTest::newRow("version 2 naming no OS")
            << "Two/Two.project" << QJsonDocument(v2).toJson() << errorText(Error::InvalidFormat);
    }

    void addRefusals()
    {
        QFETCH(QString, relative);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);

        listProject("p1", "Harbour/Harbour.project", projectDocument("p1", "Harbour"));
        auto reg = registry();
        reg->load();
        // A null array means that no file is written at all. That differs from an empty file, so
        // the check is for null and not for empty.
        if (!content.isNull())
            QVERIFY(TestSupport::writeFile(path(relative), content));
        QCOMPARE(outcome(reg->add(path(relative))), error);
        // A refused add must leave no trace, neither in the settings nor in memory.
        QCOMPARE(listedIds(*workspace_->settings), QStringList { "p1" });
        QCOMPARE(registeredIds(*reg), QStringList { "p1" });
    }

    void addAppendsAndMigrates()
    {
        listProject("p1", "Harbour/Harbour.project", projectDocument("p1", "Harbour"));
        auto reg = registry();
        reg->load();
        // The file claims an id that is already registered.
        const QString file = path("Copy/Copy.project");
        QVERIFY(writeDocument(file, projectDocument("p1", "Copy")));
        const auto id = reg->add(file);
        QVERIFY(id);
        // The id "p1" is taken, so the project gets a new one. The same id is then used in memory,
        // in the settings entry and in the file, so the checks below compare all three with it.
        QVERIFY2(isGeneratedId(*id), qPrintable(*id));
        QCOMPARE(registeredIds(*reg), (QStringList { "p1", *id }));
        QCOMPARE(listedIds(*workspace_->settings), (QStringList { "p1", *id }));
        QCOMPARE(workspace_->settings->projects().last().filepath, file);
        QCOMPARE(readDocument(file).value("id").toString(), *id);
        QCOMPARE(*reg->folder(*id), path("Copy"));
        QCOMPARE(reg->findByPath(path("Copy"))->settings.name, QStringLiteral("Copy"));
    }

    // Takes the project's folder, not its file, and compares the text as it stands: neither
    // another case nor a slash at the end is evened out, so callers have to pass the path in the
    // stored form.
    void findByPathComparesExactly()
    {
        listProject("p1", "Harbour/Harbour.project", projectDocument("p1", "Harbour"));
        auto reg = registry();
        reg->load();
        QCOMPARE(reg->findByPath(path("Harbour"))->id, QStringLiteral("p1"));
        QCOMPARE(outcome(reg->findByPath(path("harbour"))), errorText(Error::NotFound));
        QCOMPARE(outcome(reg->findByPath(path("Harbour/"))), errorText(Error::NotFound));
    }

    void reloadPutsTheProjectLast()
    {
        listProject("p1", "One/One.project", projectDocument("p1", "One"));
        listProject("p2", "Two/Two.project", projectDocument("p2", "Two"));
        const QString third
            = listProject("p3", "Three/Three.project", projectDocument("p3", "Three"));
        auto reg = registry();
        reg->load();
        QVERIFY(writeDocument(third, projectDocument("p3", "Three again")));
        QCOMPARE(outcome(reg->reload("p3")), QStringLiteral("ok"));
        QVERIFY(reg->reload("p1"));
        // Each reload takes the project out and puts it back at the end. From p1, p2, p3 the
        // reload of p3 changes nothing visible, and the reload of p1 then gives p2, p3, p1.
        QCOMPARE(registeredIds(*reg), (QStringList { "p2", "p3", "p1" }));
        QCOMPARE(reg->get("p3")->settings.name, QStringLiteral("Three again"));
        QCOMPARE(*reg->filePath("p1"), path("One/One.project"));
    }

    void reloadPassesTheReadersError_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: the file is removed
        QTest::addColumn<QString>("error");

        QJsonObject v4 = projectDocument("p1", "One");
        v4.insert("version", "4");
        // Reload reports the reader's own error, so this row and the next one can be told apart,
        // which add does not allow.
        QTest::newRow("version 4")
            << QJsonDocument(v4).toJson() << errorText(Error::UnsupportedVersion);
        QTest::newRow("not a JSON object")
            << QByteArray("\"text\"") << errorText(Error::InvalidFormat);
        QTest::newRow("file gone") << QByteArray() << errorText(Error::ReadFailed);
    }

    void reloadPassesTheReadersError()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);

        const QString file = listProject("p1", "One/One.project", projectDocument("p1", "One"));
        listProject("p2", "Two/Two.project", projectDocument("p2", "Two"));
        auto reg = registry();
        reg->load();
        if (content.isNull())
            QVERIFY(QFile::remove(file));
        else
            QVERIFY(TestSupport::writeFile(file, content));
        // The project leaves memory even though the reload fails, so an old state is not served as
        // if it were current.
        QCOMPARE(outcome(reg->reload("p1")), error);
        // Out of memory until the next load, still in the projects list.
        QCOMPARE(registeredIds(*reg), QStringList { "p2" });
        QCOMPARE(outcome(reg->filePath("p1")), errorText(Error::NotFound));
        QCOMPARE(listedIds(*workspace_->settings), (QStringList { "p1", "p2" }));
    }

    void unknownIdReportsAndFails()
    {
        auto reg = registry();
        reg->load();
        SoftAssertSpy asserts;
        QCOMPARE(outcome(reg->save("nope", Pr::Project {})), errorText(Error::NotFound));
        QCOMPARE(outcome(reg->reload("nope")), errorText(Error::NotFound));
        // One entry from save and one from reload, both made before this comparison. The text is
        // the asserted condition itself, so renaming the member it mentions changes what is
        // expected here.
        QCOMPARE(asserts.conditions(),
                 (QStringList { "id2projects_it_.contains(id)", "id2projects_it_.contains(id)" }));
        QCOMPARE(outcome(reg->get("nope")), errorText(Error::NotFound));
        QCOMPARE(outcome(reg->folder("nope")), errorText(Error::NotFound));
        QCOMPARE(outcome(reg->filePath("nope")), errorText(Error::NotFound));
        QCOMPARE(outcome(reg->remove("nope")), errorText(Error::NotFound));
        QCOMPARE(outcome(reg->files("nope")), errorText(Error::NotFound));
        QCOMPARE(outcome(reg->hasBinaries("nope")), errorText(Error::NotFound));
    }

    // A project object carries no file list, so save has to take the list from the existing file
    // and write it back with the new settings. In contrast to reload, the project keeps its
    // position.
    void saveKeepsTheFileListAndThePlace()
    {
        Pr::FileList files;
        files.addTag("bin/app", "binaries");
        files.addTag("data", "project_data");
        const QString file
            = listProject("p1", "One/One.project", projectDocument("p1", "One", files));
        listProject("p2", "Two/Two.project", projectDocument("p2", "Two"));
        auto reg = registry();
        reg->load();

        Pr::Project changed = *reg->get("p1");
        changed.settings.displayName = QStringLiteral("One, renamed");
        QCOMPARE(outcome(reg->save("p1", changed)), QStringLiteral("ok"));
        QCOMPARE(registeredIds(*reg), (QStringList { "p1", "p2" }));
        QCOMPARE(reg->get("p1")->settings.displayName, QStringLiteral("One, renamed"));
        const QJsonObject written = readDocument(file);
        QCOMPARE(written.value("project_settings").toObject().value("display_name").toString(),
                 QStringLiteral("One, renamed"));
        QCOMPARE(Pr::readFileList(written)->toJson(), files.toJson());
    }

    void saveReturnsTheFileListError()
    {
        const QString file = listProject("p1", "One/One.project", projectDocument("p1", "One"));
        auto reg = registry();
        reg->load();
        QJsonObject broken = projectDocument("p1", "One");
        QJsonObject projectSettings = broken.value("project_settings").toObject();
        // A number is not a valid entry in the file list, so reading the list fails while the rest
        // of the document stays well formed.
        projectSettings.insert("files", QJsonArray { 7 });
        broken.insert("project_settings", projectSettings);
        QVERIFY(writeDocument(file, broken));
        const QByteArray before = TestSupport::fileContents(file);

        Pr::Project changed = *reg->get("p1");
        changed.settings.displayName = QStringLiteral("changed");
        // The list is read before anything is written, so this error leaves both the registered
        // project and the file as they were, which the next two checks confirm.
        QCOMPARE(outcome(reg->save("p1", changed)), errorText(Error::InvalidFormat));
        QCOMPARE(reg->get("p1")->settings.displayName, QString());
        QCOMPARE(TestSupport::fileContents(file), before);
        QVERIFY(QFile::remove(file));
        QCOMPARE(outcome(reg->save("p1", changed)), errorText(Error::ReadFailed));
    }

    void saveWriteFailureKeepsTheProject()
    {
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        // The test program itself, called again with the switch and the folder, so the helper
        // needs no binary of its own.
        const QStringList helper { QCoreApplication::applicationFilePath(),
                                   QString::fromLatin1(helperSwitch), tree.path() };
        QProcess process;
        if (TestSupport::isRoot()) {
            // A temporary folder is open to its owner only. It has to be handed over before the
            // helper starts, or the unprivileged user could not even enter it.
            QVERIFY(::chown(QFile::encodeName(tree.path()).constData(), nobodyId, nobodyId) == 0);
            process.start(QStringLiteral("setpriv"),
                          QStringList { QStringLiteral("--reuid=%1").arg(nobodyId),
                                        QStringLiteral("--regid=%1").arg(nobodyId),
                                        QStringLiteral("--clear-groups") }
                              + helper);
        } else {
            // Already unprivileged, so the helper is started directly: the first element is the
            // program and the rest are its arguments.
            process.start(helper.constFirst(), helper.mid(1));
        }
        QVERIFY(process.waitForFinished());
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(),
                 QStringLiteral("WriteFailed kept unchanged"));
    }

    // Removing a project drops it from memory and from the settings; the file belongs to the user
    // and stays on disk.
    void removeForgetsButKeepsTheFile()
    {
        const QString file = listProject("p1", "One/One.project", projectDocument("p1", "One"));
        listProject("p2", "Two/Two.project", projectDocument("p2", "Two"));
        auto reg = registry();
        reg->load();
        QVERIFY(reg->remove("p1"));
        QCOMPARE(registeredIds(*reg), QStringList { "p2" });
        QCOMPARE(listedIds(*workspace_->settings), QStringList { "p2" });
        QCOMPARE(outcome(reg->filePath("p1")), errorText(Error::NotFound));
        QVERIFY(QFile::exists(file));
    }

    void hasBinaries_data()
    {
        QTest::addColumn<QStringList>("binaries");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<bool>("expected");

        // An empty list counts as having no binaries, but a list with entries of which none is
        // tagged as a binary counts as complete.
        QTest::newRow("empty list") << QStringList {} << QStringList {} << QStringList {} << false;
        QTest::newRow("no binaries entries")
            << QStringList {} << QStringList { "data" } << QStringList {} << true;
        QTest::newRow("file and folder present")
            << QStringList { "bin", "bin/app" } << QStringList { "data" }
            << QStringList { "bin/app" } << true;
        // All tagged entries must exist: bin and bin/app do, bin/lib.so does not, so the answer is
        // false.
        QTest::newRow("one missing") << QStringList { "bin", "bin/app", "bin/lib.so" }
                                     << QStringList {} << QStringList { "bin/app" } << false;
    }

    void hasBinaries()
    {
        QFETCH(QStringList, binaries);
        QFETCH(QStringList, others);
        QFETCH(QStringList, onDisk);
        QFETCH(bool, expected);

        Pr::FileList files;
        for (const QString& file : binaries)
            files.addTag(file, "binaries");
        for (const QString& file : others)
            files.addTag(file, "project_data");
        listProject("p1", "One/One.project", projectDocument("p1", "One", files));
        // Writing bin/app also creates the folder bin, which is why the rows need not name the
        // folder separately.
        for (const QString& file : onDisk)
            QVERIFY(TestSupport::writeFile(path("One/" + file), "x"));
        auto reg = registry();
        reg->load();
        const auto answer = reg->hasBinaries("p1");
        // Success and answer are two things: the result may hold false and still count as a
        // success, so it is checked first and read afterwards.
        QVERIFY(answer);
        QCOMPARE(*answer, expected);
    }

    // The file is changed twice without a reload, and each change is seen by the next call,
    // including the one that turns the document into an array and makes it invalid. The list must
    // therefore not be kept in memory.
    void filesAreReadEveryTime()
    {
        const QString file = listProject("p1", "One/One.project", projectDocument("p1", "One"));
        auto reg = registry();
        reg->load();
        QCOMPARE(reg->files("p1")->filesWithTag("binaries"), QStringList());
        Pr::FileList files;
        files.addTag("bin/app", "binaries");
        QVERIFY(writeDocument(file, projectDocument("p1", "One", files)));
        QCOMPARE(reg->files("p1")->filesWithTag("binaries"), QStringList { "bin/app" });
        QVERIFY(TestSupport::writeFile(file, "[]"));
        QCOMPARE(outcome(reg->files("p1")), errorText(Error::InvalidFormat));
    }

    // Clearing affects memory only. Because the settings still list the project, a later load()
    // brings it back.
    void clearEmptiesTheRegistryNotTheList()
    {
        listProject("p1", "One/One.project", projectDocument("p1", "One"));
        auto reg = registry();
        reg->load();
        reg->clear();
        QVERIFY(reg->list().isEmpty());
        QCOMPARE(outcome(reg->filePath("p1")), errorText(Error::NotFound));
        QCOMPARE(listedIds(*workspace_->settings), QStringList { "p1" });
        reg->load();
        QCOMPARE(registeredIds(*reg), QStringList { "p1" });
    }
};

int main(int argc, char** argv)
{
    // Decided before the test framework sees the arguments, as it does not know this switch.
    // Asking for more than two arguments makes sure that the folder read below exists.
    if (argc > 2 && qstrcmp(argv[1], helperSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runSaveHelper(app.arguments().at(2));
    }
    QCoreApplication app(argc, argv);
    tst_ProjectRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectregistry.moc"
