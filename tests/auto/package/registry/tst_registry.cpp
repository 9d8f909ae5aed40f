/*
 * Checks the registries that remember installed package folders, using real folders and a settings
 * file in a workspace of its own for each case. A registry loads its settings group when it is
 * built, so keys planted before that are what it starts with. Adding a folder reads the manifest,
 * checks it and stores the path under the id taken from it; scanning does this for the package
 * folders below a directory, and removing forgets the entry but leaves the folder. The expected
 * results assume a Linux host, on which packages for windows are refused.
 */
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "package/registry.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The defaults describe a good SDK, so a case passes only what it wants to be different. The
// version is fixed, so the internal id sdk_a gives the package id sdk_a-2.20.0. The values go into
// the XML unescaped.
QByteArray sdkManifest(const QByteArray& internalId, const QByteArray& os,
                       const QByteArray& type = "bin", const QByteArray& edition = "brenna",
                       const QByteArray& resource = "sdk")
{
    return "<?xml version=\"1.0\"?>\n<manifest><resource>" + resource + "</resource><internal_id>"
        + internalId + "</internal_id><version>2.20.0</version><edition>" + edition
        + "</edition><type>" + type + "</type><os>" + os
        + "</os><internal_version>22000</internal_version></manifest>\n";
}

// Name, version and system make up the id: terrain for linux gives terrain1.0linux. Two folders
// written with the same arguments therefore claim the same id.
QByteArray addonManifest(const QByteArray& name, const QByteArray& os)
{
    return "<manifest><title>T</title><name>" + name + "</name><version>1.0</version><os>" + os
        + "</os></manifest>";
}

// The version is inserted as it is, so a case can pass path pieces such as /../x and see what
// becomes of an id made from them.
QByteArray docManifest(const QByteArray& version)
{
    return "<manifest><version>" + version
        + "</version><release_date>2025-01-10</release_date>"
          "</manifest>";
}

using TestSupport::writeFile;

// A package folder with a manifest (none when `manifest` is null) and the given subfolders.
QString makePackage(const QString& folder, const QByteArray& manifest,
                    const QStringList& subfolders = {})
{
    QDir().mkpath(folder);
    // Tests for null and not for empty: QByteArray() leaves the manifest file out, while an empty
    // but non-null text would still write an empty file.
    if (!manifest.isNull())
        writeFile(folder + QStringLiteral("/manifest"), manifest);
    for (const QString& sub : subfolders)
        QDir().mkpath(folder + QLatin1Char('/') + sub);
    return folder;
}

// These are the five folders an SDK must have unless it is an editor SDK. One row of
// sdkFolderCheck takes off the last name and relies on that being utils.
const QStringList sdkSubfolders { QStringLiteral("bin"), QStringLiteral("data"),
                                  QStringLiteral("include"), QStringLiteral("source"),
                                  QStringLiteral("utils") };

} // namespace

class tst_Registry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home_;
    // Filled by init() and emptied by cleanup(), so path() works only while a case runs. The _data
    // slots run before init() and must not use it.
    std::unique_ptr<TestSupport::Workspace> workspace_;

    QString path(const QString& relative) const { return workspace_->path(relative); }

private slots:
    void initTestCase() { QVERIFY(TestSupport::isolateHome(home_)); }

    void init()
    {
        // A settings file of its own per case (QSettings caches files by name).
        workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("registry"));
        QVERIFY(workspace_->work.isValid());
        // Puts the data folder inside the workspace, where the scan case creates its sdks folder.
        workspace_->fs->setDataPath(path(QStringLiteral("data")));
    }

    // A case's registry is a local object and already gone by now, so none is left holding
    // pointers into the workspace.
    void cleanup() { workspace_.reset(); }

    // Each row gives a manifest, the subfolders to create and the expected error. If a folder has
    // more than one fault, the first check that fails decides the error, so the rows also pin down
    // the order of the checks.
    void sdkAddChecksInOrder_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QStringList>("subfolders");
        QTest::addColumn<int>("error");

        // 0 marks the rows that must succeed; the others carry a Pk::Error as an int.
        const int ok = 0;
        QTest::newRow("good linux SDK") << sdkManifest("sdk_a", "linux") << sdkSubfolders << ok;
        QTest::newRow("cross SDK") << sdkManifest("sdk_a", "cross") << sdkSubfolders << ok;
        QTest::newRow("no manifest")
            << QByteArray() << sdkSubfolders << int(Pk::Error::ManifestUnavailable);
        QTest::newRow("manifest is not XML")
            << QByteArray("not <xml") << sdkSubfolders << int(Pk::Error::ParseFailed);
        // Only the resource differs from the good SDK, so demo in place of sdk is the one possible
        // reason for the refusal.
        QTest::newRow("manifest of another kind")
            << sdkManifest("sdk_a", "linux", "bin", "brenna", "demo") << sdkSubfolders
            << int(Pk::Error::WrongResource);
        QTest::newRow("unknown edition") << sdkManifest("sdk_a", "linux", "bin", "granite")
                                         << sdkSubfolders << int(Pk::Error::InvalidManifest);
        QTest::newRow("SDK for the other system")
            << sdkManifest("sdk_a", "windows") << sdkSubfolders << int(Pk::Error::WrongOs);
        // Both the system and the subfolders are wrong here. Getting WrongOs and not
        // InvalidPackage shows which of them is tested first.
        QTest::newRow("other system checked before the folders")
            << sdkManifest("sdk_a", "windows") << QStringList() << int(Pk::Error::WrongOs);
        QTest::newRow("SDK without its folders")
            << sdkManifest("sdk_a", "linux") << QStringList { QStringLiteral("bin") }
            << int(Pk::Error::InvalidPackage);
        QTest::newRow("editor SDK needs no folders")
            << sdkManifest("sdk_a", "linux", "bin_editor") << QStringList() << ok;
        // The id would be ../../session/authid-2.20.0. Joined to sdk/installed/ and with its dots
        // followed, it would lead out of the sdk group, so it has to be refused before a key is
        // written.
        QTest::newRow("id that climbs out of its settings group")
            << sdkManifest("../../session/authid", "linux") << sdkSubfolders
            << int(Pk::Error::InvalidPackage);
        // A backslash is no ordinary character in a QSettings key, where it can be turned into a
        // slash, so such an id is refused as well.
        QTest::newRow("id with a backslash")
            << sdkManifest("sdk\\a", "linux") << sdkSubfolders << int(Pk::Error::InvalidPackage);
    }

    void sdkAddChecksInOrder()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(QStringList, subfolders);
        QFETCH(int, error);

        // Lies outside the registry's group and is read again after a refusal, to show that the
        // refused id did not reach it.
        workspace_->config->setValue(QStringLiteral("session/authid"), QStringLiteral("token"));
        Pk::SdkRegistry registry(workspace_->fs.get(), workspace_->config.get(),
                                 QStringLiteral("sdk/installed"));
        QSignalSpy added(&registry, &Pk::SdkRegistry::added);
        const QString folder = makePackage(path(QStringLiteral("sdk")), manifest, subfolders);

        const Pk::Result<QByteArray> result = registry.add(folder);
        if (error == 0) {
            QVERIFY2(result.has_value(), "a good SDK folder was refused");
            QCOMPARE(*result, QByteArray("sdk_a-2.20.0"));
            QCOMPARE(added.count(), 1);
            // The entry is in the settings as soon as add() returns, with the id as the last part
            // of the key and the folder as the value.
            QCOMPARE(
                workspace_->config->value(QStringLiteral("sdk/installed/sdk_a-2.20.0")).toString(),
                folder);
            QCOMPARE(registry.find(*result).path, folder);
            return;
        }
        QVERIFY(!result);
        QCOMPARE(int(result.error()), error);
        QCOMPARE(added.count(), 0);
        // Looks at the whole sdk group and not only at sdk/installed, so that a key written one
        // level too high is found too.
        QVERIFY2(workspace_->config->allKeys(QStringLiteral("sdk")).isEmpty(),
                 "a refused add wrote a key");
        QCOMPARE(workspace_->config->value(QStringLiteral("session/authid")).toString(),
                 QStringLiteral("token"));
        // A refusal must leave the table in memory as unchanged as the settings, or the two would
        // differ until the next start.
        QVERIFY(registry.entries().isEmpty());
    }

    // The same rule as for SDK ids, on a kind whose id takes over the version unchanged. Here the
    // id would be doc/../../session/authid, and add() answers InvalidPackage without touching the
    // planted key.
    void docIdCannotRewriteOtherKeys()
    {
        workspace_->config->setValue(QStringLiteral("session/authid"), QStringLiteral("token"));
        Pk::DocRegistry registry(workspace_->fs.get(), workspace_->config.get(),
                                 QStringLiteral("doc/installed"));
        // A doc's id is "doc" + its version.
        const QString folder
            = makePackage(path(QStringLiteral("doc")), docManifest("/../../session/authid"));
        const Pk::Result<QByteArray> result = registry.add(folder);
        QVERIFY(!result);
        QCOMPARE(result.error(), Pk::Error::InvalidPackage);
        QCOMPARE(workspace_->config->value(QStringLiteral("session/authid")).toString(),
                 QStringLiteral("token"));
    }

    // A doc has no system of its own to compare with the host, so the os element saying windows
    // does not lead to a refusal, as it does for an SDK.
    void docAcceptedWhateverItsOs()
    {
        Pk::DocRegistry registry(workspace_->fs.get(), workspace_->config.get(),
                                 QStringLiteral("doc/installed"));
        const QString folder
            = makePackage(path(QStringLiteral("doc")),
                          "<manifest><version>2.20.0</version><os>windows</os></manifest>");
        QCOMPARE(registry.add(folder), Pk::Result<QByteArray>(QByteArray("doc2.20.0")));
    }

    // Both folders give the id terrain1.0linux. The first one keeps it: neither adding it again
    // nor adding the second folder replaces the stored path, and the added signal comes only once.
    void sameFolderOrSameIdTwice()
    {
        Pk::AddonRegistry registry(workspace_->fs.get(), workspace_->config.get(),
                                   QStringLiteral("addon/installed"));
        QSignalSpy added(&registry, &Pk::AddonRegistry::added);
        const QString first
            = makePackage(path(QStringLiteral("a1")), addonManifest("terrain", "linux"));
        const QString second
            = makePackage(path(QStringLiteral("a2")), addonManifest("terrain", "linux"));

        QVERIFY(registry.add(first));
        const Pk::Result<QByteArray> again = registry.add(first);
        QVERIFY(!again);
        QCOMPARE(again.error(), Pk::Error::AlreadyExists);
        const Pk::Result<QByteArray> sameId = registry.add(second);
        QVERIFY(!sameId);
        QCOMPARE(sameId.error(), Pk::Error::AlreadyExists);
        QCOMPARE(added.count(), 1);
        QCOMPARE(registry.find("terrain1.0linux").path, first);
    }

    // Four keys are planted and one outlives the loading. A folder that is gone, one for another
    // system and one with a broken manifest lose their keys, but the folders themselves stay on
    // disk.
    void loadKeepsGoodFoldersAndDropsTheRest()
    {
        const QString good
            = makePackage(path(QStringLiteral("good")), addonManifest("terrain", "linux"));
        const QString windows
            = makePackage(path(QStringLiteral("windows")), addonManifest("rocks", "windows"));
        const QString broken = makePackage(path(QStringLiteral("broken")), QByteArray("<manifest"));
        // The settings key does not decide the id: the manifest does.
        workspace_->config->setValue(QStringLiteral("addon/installed/renamed-key"), good);
        workspace_->config->setValue(QStringLiteral("addon/installed/gone"),
                                     path(QStringLiteral("gone")));
        workspace_->config->setValue(QStringLiteral("addon/installed/win"), windows);
        workspace_->config->setValue(QStringLiteral("addon/installed/broken"), broken);

        Pk::AddonRegistry registry(workspace_->fs.get(), workspace_->config.get(),
                                   QStringLiteral("addon/installed"));
        // The table in memory goes by the id from the manifest, while the settings keep the key as
        // it was found. After loading, the same folder is therefore terrain1.0linux here and
        // renamed-key in the file.
        QCOMPARE(registry.entries().keys(), QList<QByteArray> { "terrain1.0linux" });
        QCOMPARE(registry.find("terrain1.0linux").path, good);
        QCOMPARE(workspace_->config->allKeys(QStringLiteral("addon/installed")),
                 QStringList { QStringLiteral("renamed-key") });
        QVERIFY2(QFileInfo::exists(windows), "loading removed a package folder");
    }

    // The key doc1 is harmless, but the manifest in its folder gives the id doc/../x. Ids are
    // checked on loading as well as on adding, because a manifest can change after its folder was
    // registered.
    void loadDropsUnsafeIds()
    {
        const QString folder = makePackage(path(QStringLiteral("doc")), docManifest("/../x"));
        workspace_->config->setValue(QStringLiteral("doc/installed/doc1"), folder);
        Pk::DocRegistry registry(workspace_->fs.get(), workspace_->config.get(),
                                 QStringLiteral("doc/installed"));
        QVERIFY(registry.entries().isEmpty());
        QVERIFY(workspace_->config->allKeys(QStringLiteral("doc")).isEmpty());
    }

    // The function is static and works on the settings alone, so no registry is built and no
    // folder has to exist: /p/a and /p/b are only texts here.
    void readInstalledEntries()
    {
        workspace_->config->setValue(QStringLiteral("tool/installed/b"), QStringLiteral("/p/b"));
        workspace_->config->setValue(QStringLiteral("tool/installed/a"), QStringLiteral("/p/a"));
        workspace_->config->setValue(QStringLiteral("tool/other"), QStringLiteral("x"));
        // Starts with one pair in the list to show that new ones are appended and the list is not
        // cleared.
        QVector<QPair<QByteArray, QString>> entries { { "earlier", QStringLiteral("kept") } };
        Pk::ToolRegistry::readInstalledEntries(workspace_->config.get(),
                                               QStringLiteral("tool/installed"), entries);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].first, QByteArray("earlier"));
        // The pairs are sorted before the comparison, so the case does not depend on the order in
        // which the settings list their keys. The loop starts at 1 to pass over the pair that was
        // already there.
        QStringList pairs;
        for (int i = 1; i < entries.size(); ++i)
            pairs << QString::fromLatin1(entries[i].first) + QLatin1Char('=') + entries[i].second;
        pairs.sort();
        // The first half of a pair is the whole key, tool/installed/a and not just a. The key
        // tool/other lies outside the group and is not listed.
        QCOMPARE(pairs,
                 (QStringList { QStringLiteral("tool/installed/a=/p/a"),
                                QStringLiteral("tool/installed/b=/p/b") }));
    }

    // Puts one good SDK and four faulty ones in the data folder and another good one beside the
    // program folder. In the end just the two good ones may be known, both in this registry and in
    // one built afresh on the same settings.
    void scanOfDataFolderAndProgramParent()
    {
        const QString dataSdks = path(QStringLiteral("data/sdks"));
        const QString programParent = path(QStringLiteral("install"));
        const QString good = makePackage(dataSdks + QStringLiteral("/good"),
                                         sdkManifest("sdk_good", "linux"), sdkSubfolders);
        makePackage(dataSdks + QStringLiteral("/hollow"), sdkManifest("sdk_hollow", "linux"));
        makePackage(dataSdks + QStringLiteral("/windows"), sdkManifest("sdk_win", "windows"),
                    sdkSubfolders);
        makePackage(dataSdks + QStringLiteral("/broken"), QByteArray("</>"), sdkSubfolders);
        makePackage(dataSdks + QStringLiteral("/no-manifest"), QByteArray(), sdkSubfolders);
        const QString beside = makePackage(programParent + QStringLiteral("/sdks/beside"),
                                           sdkManifest("sdk_beside", "cross"), sdkSubfolders);
        QDir().mkpath(programParent + QStringLiteral("/quillane2"));

        // Already remembered: listed once, the scan answers AlreadyExists.
        workspace_->config->setValue(QStringLiteral("sdk/installed/sdk_good-2.20.0"), good);
        Pk::SdkRegistry registry(workspace_->fs.get(), workspace_->config.get(),
                                 QStringLiteral("sdk/installed"));
        QCOMPARE(registry.entries().size(), 1);

        // Four answers come back: good is already known, hollow has no subfolders, windows is for
        // another system and the manifest of broken does not parse.
        const QVector<Pk::Result<QByteArray>> results = registry.scan(dataSdks);
        QCOMPARE(results.size(), 4); // the folder without a manifest is no package folder
        // The error is read only if the result holds no value, because && stops at the first
        // false. A true counts as 1 in the sum.
        int alreadyKnown = 0;
        for (const Pk::Result<QByteArray>& result : results)
            alreadyKnown += !result && result.error() == Pk::Error::AlreadyExists;
        QCOMPARE(alreadyKnown, 1);

        // Given the program folder install/quillane2, this looks in install/sdks beside it, which
        // is how the SDK named beside is found.
        Pk::scanKindFolders(registry, workspace_->fs.get(), QStringLiteral("sdks"),
                            programParent + QStringLiteral("/quillane2"));
        QStringList ids;
        for (auto it = registry.entries().cbegin(); it != registry.entries().cend(); ++it)
            ids << QString::fromLatin1(it.key());
        ids.sort();
        QCOMPARE(ids,
                 (QStringList { QStringLiteral("sdk_beside-2.20.0"),
                                QStringLiteral("sdk_good-2.20.0") }));
        QCOMPARE(registry.find("sdk_beside-2.20.0").path, beside);

        // A new start finds both from the settings file alone.
        Pk::SdkRegistry restarted(workspace_->fs.get(), workspace_->config.get(),
                                  QStringLiteral("sdk/installed"));
        QCOMPARE(restarted.entries().size(), 2);
    }

    // Removing an entry drops it from the table and from the settings and tells listeners before
    // and after. An id that is not known changes nothing and sends neither signal.
    void removeKnownAndUnknown()
    {
        Pk::ToolRegistry registry(workspace_->fs.get(), workspace_->config.get(),
                                  QStringLiteral("tool/installed"));
        const QString folder = makePackage(
            path(QStringLiteral("tool")),
            "<manifest><resource>tool</resource><tool_name>prof</tool_name><version>1.0</version>"
            "<os>linux</os></manifest>");
        const Pk::Result<QByteArray> id = registry.add(folder);
        QVERIFY(id);

        QStringList order;
        // arg() writes a bool as 1 or 0, so about:1 means that the entry was still in the table
        // when this signal came. Listeners can still look it up at that point, but no longer in
        // the second signal.
        connect(&registry, &Pk::ToolRegistry::aboutToBeRemoved, this, [&](const QByteArray& id) {
            order << QStringLiteral("about:%1").arg(registry.contains(id));
        });
        connect(&registry, &Pk::ToolRegistry::removed, this, [&](const QByteArray& removed) {
            order << QStringLiteral("removed:%1:%2")
                         .arg(registry.contains(removed))
                         .arg(removed == *id);
        });

        // QtTest also fails the case if this message does not come, so an unknown id has to give
        // both the message and the NotFound error.
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^SOFT ASSERT: \"contains\\(id\\)\"")));
        const Pk::Result<void> unknown = registry.remove("nope");
        QVERIFY(!unknown);
        QCOMPARE(unknown.error(), Pk::Error::NotFound);
        QVERIFY(order.isEmpty());

        // The key held by the registry's own table, as a caller walking entries() passes it.
        QVERIFY(registry.remove(registry.entries().cbegin().key()));
        // The last 1 shows that the id could still be read in the second signal, although the
        // table entry whose key was passed in had gone by then. A bare reference to that key would
        // no longer be valid there.
        QCOMPARE(order, (QStringList { QStringLiteral("about:1"), QStringLiteral("removed:0:1") }));
        QVERIFY(workspace_->config->allKeys(QStringLiteral("tool/installed")).isEmpty());
        QVERIFY2(QFileInfo::exists(folder), "remove deleted the package folder");
    }

    void sdkFolderCheck_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QStringList>("subfolders");
        QTest::addColumn<bool>("passes");

        QTest::newRow("all five") << QByteArray("bin") << sdkSubfolders << true;
        // A copy without utils, the last name in the list, so one missing folder is shown to be
        // enough for a failure.
        QStringList noUtils = sdkSubfolders;
        noUtils.removeLast();
        QTest::newRow("utils missing") << QByteArray("bin_pro") << noUtils << false;
        QTest::newRow("nothing") << QByteArray("src") << QStringList() << false;
        QTest::newRow("editor without folders")
            << QByteArray("bin_editor") << QStringList() << true;
    }

    void sdkFolderCheck()
    {
        QFETCH(QByteArray, type);
        QFETCH(QStringList, subfolders);
        QFETCH(bool, passes);

        Pk::Sdk sdk;
        // The result is used without a test, so each type in the rows has to be one that
        // parseSdkType knows.
        sdk.type = *Pr::parseSdkType(type);
        // The null manifest means that no manifest file is written. The check goes by the type in
        // the record and the subfolders found, and the registry is not involved.
        const QString folder = makePackage(path(QStringLiteral("sdk")), QByteArray(), subfolders);
        QCOMPARE(Pk::Private::checkSdkFolder(sdk, folder, workspace_->fs.get()), passes);
    }

    // The host is an argument here, so the rules for both systems can be checked on one machine.
    void osTest_data()
    {
        QTest::addColumn<Utils::OsType>("os");
        QTest::addColumn<Utils::OsType>("host");
        QTest::addColumn<bool>("runs");

        QTest::newRow("linux on linux") << Utils::Linux << Utils::Linux << true;
        QTest::newRow("windows on linux") << Utils::Win << Utils::Linux << false;
        QTest::newRow("cross on linux") << Utils::Cross << Utils::Linux << true;
        // Other is not a second name for Cross: it matches no host and is refused, while Cross
        // runs on both.
        QTest::newRow("other on linux") << Utils::Other << Utils::Linux << false;
        QTest::newRow("windows on windows") << Utils::Win << Utils::Win << true;
        QTest::newRow("linux on windows") << Utils::Linux << Utils::Win << false;
        QTest::newRow("cross on windows") << Utils::Cross << Utils::Win << true;
    }

    void osTest()
    {
        QFETCH(Utils::OsType, os);
        QFETCH(Utils::OsType, host);
        QFETCH(bool, runs);
        Pk::Addon addon;
        addon.os = os;
        QCOMPARE(Pk::Private::passesOsTest(addon, host), runs);
        // Documentation carries no OS and passes everywhere.
        QVERIFY(Pk::Private::passesOsTest(Pk::Doc(), host));
    }
};

// The cases need no windows, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_Registry)
#include "tst_registry.moc"
