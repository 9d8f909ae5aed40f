/*
 * Drives Pr::FileList through its public calls: entries are added with tags, OS marks and hashes,
 * changed, queried, and written to or read from JSON. Entry state is compared by way of
 * snapshot(), which turns a list into a sorted map, while the writing tests compare the array from
 * toJson() directly, because its order and keys are part of what is tested. Table-driven tests
 * take their rows from the slot of the same name ending in _data, which Qt Test runs first. The
 * tests build their own lists, so none depends on what another left behind.
 */
#include "project/core/filelist.h"
#include "testsupport/logcapture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>

using TestSupport::SoftAssertSpy;

namespace {

// A comparable copy of one entry. It leaves out the hash, so tests that care about the hash have
// to look at toJson() instead.
struct Snapshot
{
    QStringList tags;
    // Filled in the fixed order of the loop in snapshot(), so "windows" comes before "linux"
    // whichever mark was set first.
    QStringList os;
};

// path -> sorted tags and OS names, for comparisons that do not depend on hash order.
QMap<QString, Snapshot> snapshot(Pr::FileList list)
{
    // A QMap iterates in key order, so keys() can be compared with a literal list as long as that
    // list is written in sorted order.
    QMap<QString, Snapshot> result;
    // The list came in by value. The visitor gets changeable references, so working on a copy
    // keeps the caller's list untouched and lets const lists and temporaries be passed.
    list.forEach([&](const QString& path, Pr::FileList::Tags& tags, Utils::OsSet& os) {
        Snapshot entry;
        entry.tags = tags.values();
        std::sort(entry.tags.begin(), entry.tags.end());
        // Cross and Other are asked for too, so that a mark which should not have been stored
        // shows up in the comparison instead of being missed.
        for (Utils::OsType type : { Utils::Win, Utils::Linux, Utils::Cross, Utils::Other }) {
            if (os.contains(type))
                entry.os.append(QString::fromLatin1(Utils::osTypeToString(type)));
        }
        result.insert(path, entry);
    });
    return result;
}

// Sorts its own copy and returns it. Used on the results of filesWithTag(), untaggedFiles() and
// allTags(), so that the tests do not rely on the order these come in.
QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// Stops the whole program on malformed JSON, because a broken fixture would otherwise turn into an
// empty array and could match an empty result. Well-formed JSON whose top level is an object
// passes the check but also gives an empty array, so fixtures must be arrays.
QJsonArray parseArray(const char* json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", json);
    return document.array();
}

// Keeps the order of the array, since writeOrder() tests exactly that. An element without a "file"
// text gives an empty string here and is not skipped, so it still spoils a comparison.
QStringList writtenPaths(const QJsonArray& files)
{
    QStringList result;
    for (const QJsonValue& value : files)
        result.append(value.toObject().value(QLatin1String("file")).toString());
    return result;
}

} // namespace

class tst_FileList : public QObject
{
    Q_OBJECT

private slots:
    void addTagWithParents_data();
    void addTagWithParents();
    void setOs_data();
    void setOs();
    void setOsForAll();
    void setHashOfUnlistedPath();
    void tagRemoval();
    void queries();
    void writeOrder();
    void writeForm();
    void read_data();
    void read();
    void roundTrip();
    void copiesAreIndependent();
    void entriesAlikeChangeApart();
};

void tst_FileList::addTagWithParents_data()
{
    QTest::addColumn<QString>("path");
    // The expected entries must be in sorted order, as they are compared with the keys of a QMap.
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("three levels") << "data/textures/a.dds"
                                  << QStringList { "data", "data/textures", "data/textures/a.dds" };
    QTest::newRow("top level file") << "a.txt" << QStringList { "a.txt" };
    // Walking up from "/data/a" gives "/data" and then an empty path. The walk ends there, so no
    // entry with an empty name is expected.
    QTest::newRow("leading slash stops before the empty parent")
        << "/data/a" << QStringList { "/data", "/data/a" };
}

void tst_FileList::addTagWithParents()
{
    QFETCH(QString, path);
    QFETCH(QStringList, entries);

    Pr::FileList list;
    list.addTagWithParents(path, QStringLiteral("project_data"));
    list.addTagWithParents(path, QStringLiteral("project_data")); // a set: no second copy
    // Comparing the full key list shows both that the parents were added and that nothing else
    // was: "data/textures/a.dds" must give exactly three entries.
    const auto entriesNow = snapshot(list);
    QCOMPARE(entriesNow.keys(), entries);
    for (const Snapshot& entry : entriesNow)
        QCOMPARE(entry.tags, QStringList { "project_data" });
}

void tst_FileList::setOs_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("os");
    // Expected marked paths in sorted order, because setOs() collects them while walking a QMap.
    QTest::addColumn<QStringList>("marked");

    // Already sorted, so the same list can serve as the entries to add and as the expected result.
    const QStringList chain = { "bin", "bin/plugins", "bin/plugins/x.so" };
    QTest::newRow("marks the path and its parents")
        << chain << "bin/plugins/x.so" << int(Utils::Linux) << chain;
    // From "bin/plugins/x.so" the next step up is "bin/plugins", which is not listed. The walk
    // ends there, so "bin" stays unmarked although it is listed.
    QTest::newRow("stops at an unlisted parent")
        << QStringList { "bin", "bin/plugins/x.so" } << "bin/plugins/x.so" << int(Utils::Win)
        << QStringList { "bin/plugins/x.so" };
    QTest::newRow("unlisted path marks nothing")
        << chain << "bin/plugins/y.so" << int(Utils::Win) << QStringList {};
    // The file below "bin/plugins" stays unmarked: marks travel from a path to its parents and not
    // to its children.
    QTest::newRow("a folder marks only upwards")
        << chain << "bin/plugins" << int(Utils::Win) << QStringList { "bin", "bin/plugins" };
    QTest::newRow("cross marks nothing")
        << chain << "bin/plugins/x.so" << int(Utils::Cross) << QStringList {};
    QTest::newRow("other marks nothing") << chain << "bin" << int(Utils::Other) << QStringList {};
}

void tst_FileList::setOs()
{
    QFETCH(QStringList, listed);
    QFETCH(QString, path);
    QFETCH(int, os);
    QFETCH(QStringList, marked);

    Pr::FileList list;
    for (const QString& entry : listed)
        list.addTag(entry, QStringLiteral("binaries"));
    // The table carries the OS as an int, so it is cast back to the enum for the call.
    list.setOs(path, Utils::OsType(os));

    QStringList markedNow;
    const auto entries = snapshot(list);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        // Unmarked entries are passed over here; their absence from markedNow is what the
        // comparison after the loop checks. A marked entry must hold exactly the one OS that was
        // set.
        if (!it->os.isEmpty()) {
            QCOMPARE(it->os,
                     QStringList { QString::fromLatin1(Utils::osTypeToString(Utils::OsType(os))) });
            markedNow.append(it.key());
        }
    }
    QCOMPARE(markedNow, marked);
    QCOMPARE(entries.keys(), sorted(listed)); // marking never adds entries
}

void tst_FileList::setOsForAll()
{
    Pr::FileList list;
    list.addTag(QStringLiteral("a"), QStringLiteral("t"));
    list.addTag(QStringLiteral("b/c"), QStringLiteral("t"));
    // Cross is no OS of its own to mark, so the entries must come out as bare as they went in.
    // This has to run before the real marks are set, or the emptiness check would mean nothing.
    list.setOsForAll(Utils::Cross);
    for (const Snapshot& entry : snapshot(list))
        QVERIFY(entry.os.isEmpty());
    // The second call adds to the first and does not replace it, so both names are expected on
    // both entries.
    list.setOsForAll(Utils::Win);
    list.setOsForAll(Utils::Linux);
    for (const Snapshot& entry : snapshot(list))
        QCOMPARE(entry.os, (QStringList { "windows", "linux" }));
}

void tst_FileList::setHashOfUnlistedPath()
{
    Pr::FileList list;
    list.addTag(QStringLiteral("a.txt"), QStringLiteral("t"));
    list.setHash(QStringLiteral("a.txt"), QStringLiteral("abc"));

    // The spy has to exist before the bad call, since it records the soft assertions that fail
    // while it is alive. The condition is compared as text, so rewording that assertion in the
    // list means changing this test as well.
    SoftAssertSpy spy;
    list.setHash(QStringLiteral("b.txt"), QStringLiteral("def"));
    QCOMPARE(spy.conditions(), QStringList { "it != data_.end()" });

    // After the failed assertion the list must be as before: still one entry, no "b.txt" added,
    // and the hash of "a.txt" unchanged.
    const QJsonArray files = list.toJson();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.at(0).toObject().value(QLatin1String("hash")).toString(), QStringLiteral("abc"));
}

void tst_FileList::tagRemoval()
{
    Pr::FileList list;
    list.addTag(QStringLiteral("a"), QStringLiteral("binaries"));
    list.addTag(QStringLiteral("a"), QStringLiteral("corvane"));
    list.addTag(QStringLiteral("b"), QStringLiteral("binaries"));
    list.addTag(QStringLiteral("c"), QStringLiteral("addon_1"));
    list.addTag(QStringLiteral("d"), QStringLiteral("asset_2"));

    // "a" carried two tags and keeps "corvane", so "b" is the one entry left without a tag.
    list.removeTag(QStringLiteral("binaries"));
    QCOMPARE(sorted(list.untaggedFiles()), QStringList { "b" });
    // No entry carries "nothing"; an unknown tag in the list is passed over and does not hinder
    // the removal of the others.
    list.removeTags({ QStringLiteral("addon_1"), QStringLiteral("nothing") });
    QCOMPARE(sorted(list.untaggedFiles()), (QStringList { "b", "c" }));
    list.removeFileTag(QStringLiteral("a"), QStringLiteral("corvane"));
    list.removeFileTag(QStringLiteral("zzz"), QStringLiteral("corvane")); // unlisted: no effect
    list.clearTags(QStringLiteral("d"));
    list.clearTags(QStringLiteral("zzz"));
    QCOMPARE(sorted(list.untaggedFiles()), (QStringList { "a", "b", "c", "d" }));
    QVERIFY(list.allTags().isEmpty());

    // Untagged entries stay listed but are not written, so reading the file back drops them.
    QCOMPARE(snapshot(list).size(), 4);
    QVERIFY(list.toJson().isEmpty());
    const auto back = Pr::FileList::fromJson(list.toJson());
    QVERIFY(back.has_value());
    QVERIFY(snapshot(*back).isEmpty());
}

void tst_FileList::queries()
{
    Pr::FileList list;
    list.addTag(QStringLiteral("bin/x"), QStringLiteral("binaries"));
    list.addTag(QStringLiteral("bin/y"), QStringLiteral("binaries"));
    list.addTag(QStringLiteral("bin/y"), QStringLiteral("corvane"));
    list.addTag(QStringLiteral("data/z"), QStringLiteral("project_data"));

    QCOMPARE(sorted(list.filesWithTag(QStringLiteral("binaries"))),
             (QStringList { "bin/x", "bin/y" }));
    // Tags are matched with regard to case.
    QVERIFY(list.filesWithTag(QStringLiteral("Binaries")).isEmpty());
    QCOMPARE(sorted(list.allTags().values()),
             (QStringList { "binaries", "corvane", "project_data" }));
    QVERIFY(list.untaggedFiles().isEmpty());
    QVERIFY(list.contains(QStringLiteral("bin/x")));
    // addTag() lists just the path it is given, unlike addTagWithParents(), so "bin" is not an
    // entry although two files lie below it.
    QVERIFY(!list.contains(QStringLiteral("bin")));
    QVERIFY(!list.contains(QStringLiteral("Bin/x")));
    // An entry that lost its tags is still there until it is written out.
    list.clearTags(QStringLiteral("data/z"));
    QVERIFY(list.contains(QStringLiteral("data/z")));
    list.addTag(QStringLiteral("data/z"), QStringLiteral("project_data"));

    // The visitor may change what it is given.
    list.forEach([](const QString& path, Pr::FileList::Tags& tags, Utils::OsSet& os) {
        if (path.startsWith(QLatin1String("bin/"))) {
            tags.remove(QStringLiteral("binaries"));
            os.insert(Utils::Linux);
        }
    });
    QCOMPARE(list.filesWithTag(QStringLiteral("binaries")), QStringList {});
    QCOMPARE(snapshot(list).value(QStringLiteral("bin/x")).os, QStringList { "linux" });
}

void tst_FileList::writeOrder()
{
    Pr::FileList list;
    for (const char* path : { "b.txt", "A.txt", "a.txt", "B/c", "a", "_x", "ä.txt" })
        list.addTag(QString::fromUtf8(path), QStringLiteral("t"));
    // UTF-16 code units: capitals before lower case, "_" between them.
    QCOMPARE(
        writtenPaths(list.toJson()),
        (QStringList { "A.txt", "B/c", "_x", "a", "a.txt", "b.txt", QString::fromUtf8("ä.txt") }));
}

void tst_FileList::writeForm()
{
    Pr::FileList list;
    list.addTag(QStringLiteral("both"), QStringLiteral("t"));
    // Linux is marked first on purpose of the check below: the array must still say "windows"
    // before "linux", so the written form does not depend on the order of the calls.
    list.setOs(QStringLiteral("both"), Utils::Linux);
    list.setOs(QStringLiteral("both"), Utils::Win);
    list.addTag(QStringLiteral("none"), QStringLiteral("t"));

    const QJsonArray files = list.toJson();
    QCOMPARE(files.size(), 2);
    const QJsonObject both = files.at(0).toObject();
    QCOMPARE(both.value(QLatin1String("os")).toArray(), QJsonArray({ "windows", "linux" }));
    // A hash that was not set is written as an empty text, not as null and not left out. The "os"
    // key is the one that disappears when it has nothing to say.
    QCOMPARE(both.value(QLatin1String("hash")), QJsonValue(QString()));
    QCOMPARE(both.value(QLatin1String("tags")).toArray(), QJsonArray({ "t" }));
    const QJsonObject none = files.at(1).toObject();
    QVERIFY2(!none.contains(QLatin1String("os")), "an unmarked entry has no os key");
    QCOMPARE(none.keys(), (QStringList { "file", "hash", "tags" }));
}

void tst_FileList::read_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("empty array") << QByteArray("[]") << true << QStringList {};
    // One bad element fails the whole array, even though the element before it is good; no partial
    // list comes back.
    QTest::newRow("a number") << QByteArray(R"([{"file":"a","tags":["t"]}, 5])") << false
                              << QStringList {};
    QTest::newRow("empty file") << QByteArray(R"([{"file":"","tags":["t"]}])") << false
                                << QStringList {};
    QTest::newRow("missing file") << QByteArray(R"([{"tags":["t"]}])") << false << QStringList {};
    QTest::newRow("file not a text") << QByteArray(R"([{"file":7}])") << false << QStringList {};
    // Only the path is required. Missing tags give an untagged entry, which is listed after
    // reading although toJson() would not write it.
    QTest::newRow("only file") << QByteArray(R"([{"file":"a"}])") << true << QStringList { "a" };
    QTest::newRow("untagged kept") << QByteArray(R"([{"file":"a","tags":[]},{"file":"b"}])") << true
                                   << QStringList { "a", "b" };
    QTest::newRow("unknown keys ignored")
        << QByteArray(R"([{"file":"a","size":12,"tags":["t"]}])") << true << QStringList { "a" };
}

void tst_FileList::read()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QStringList, paths);

    // The parse error is not looked at here, so a row with broken JSON would behave like the empty
    // array. Rows must therefore be well formed.
    const auto list = Pr::FileList::fromJson(QJsonDocument::fromJson(json).array());
    QCOMPARE(list.has_value(), ok);
    // A failed result has an error and no list, so the row ends here before the list is read; the
    // paths column of failing rows is not used.
    if (!ok) {
        QCOMPARE(list.error(), Pr::Error::InvalidFormat);
        return;
    }
    QCOMPARE(snapshot(*list).keys(), paths);
}

void tst_FileList::roundTrip()
{
    // The fixture has to be in the very form toJson() writes, as the two arrays are compared
    // whole: paths sorted, "windows" before "linux", and no "os" key on the entry without marks.
    const QJsonArray written = parseArray(R"([
        {"file": "bin", "hash": "", "tags": ["binaries"], "os": ["windows", "linux"]},
        {"file": "bin/a.dll", "hash": "h1", "tags": ["binaries", "corvane"], "os": ["windows"]},
        {"file": "data/x", "hash": "h2", "tags": ["project_data"]}
    ])");
    const auto list = Pr::FileList::fromJson(written);
    QVERIFY(list.has_value());
    QCOMPARE(list->toJson(), written);

    // Repeated paths: the later one wins; unknown OS names mark nothing.
    const auto repeated = Pr::FileList::fromJson(parseArray(R"([
        {"file": "a", "hash": "old", "tags": ["x"], "os": ["linux"]},
        {"file": "a", "hash": "new", "tags": ["y"], "os": ["Windows", "cross", "mac"]}
    ])"));
    QVERIFY(repeated.has_value());
    // The later entry replaces the earlier one and is not merged with it: hash "old", tag "x" and
    // the Linux mark are all gone. "Windows" is recognised despite its capital, while "cross" and
    // "mac" add no mark.
    QCOMPARE(repeated->toJson(), parseArray(R"([
        {"file": "a", "hash": "new", "tags": ["y"], "os": ["windows"]}
    ])"));
}

void tst_FileList::copiesAreIndependent()
{
    Pr::FileList original;
    original.addTag(QStringLiteral("a"), QStringLiteral("t"));
    Pr::FileList copy = original;
    copy.addTag(QStringLiteral("b"), QStringLiteral("t"));
    // Changes an entry both lists hold, where the line before added one. The original must show
    // neither change.
    copy.removeTag(QStringLiteral("t"));
    QCOMPARE(snapshot(original).keys(), QStringList { "a" });
    QCOMPARE(original.filesWithTag(QStringLiteral("t")), QStringList { "a" });
}

// Entries that were given the same tag or OS stay apart when one of them changes later.
void tst_FileList::entriesAlikeChangeApart()
{
    Pr::FileList list;
    // The four entries start with equal tags and marks, then each is changed by another route:
    // addTag(), removeFileTag(), setOs() and the forEach() visitor. If a change reached values
    // shared between entries, it would show up in a neighbour.
    for (const char* path : { "a", "b", "c", "d" }) {
        list.addTag(QLatin1String(path), QStringLiteral("t"));
        list.setOs(QLatin1String(path), Utils::Win);
    }
    list.addTag(QStringLiteral("a"), QStringLiteral("u"));
    list.removeFileTag(QStringLiteral("b"), QStringLiteral("t"));
    list.setOs(QStringLiteral("c"), Utils::Linux);
    list.forEach([](const QString& path, Pr::FileList::Tags& tags, Utils::OsSet& os) {
        if (path == QLatin1String("d")) {
            tags.insert(QStringLiteral("v"));
            os.remove(Utils::Win);
        }
    });
    // Added after the changes above. It must get the plain tag "t" and no OS, which shows that the
    // earlier changes did not leak into what a new entry starts with.
    list.addTag(QStringLiteral("e"), QStringLiteral("t"));

    const auto entries = snapshot(list);
    const QStringList win { "windows" };
    QCOMPARE(entries.value("a").tags, (QStringList { "t", "u" }));
    QCOMPARE(entries.value("a").os, win);
    QCOMPARE(entries.value("b").tags, QStringList());
    QCOMPARE(entries.value("b").os, win);
    QCOMPARE(entries.value("c").tags, QStringList { "t" });
    QCOMPARE(entries.value("c").os, (QStringList { "windows", "linux" }));
    QCOMPARE(entries.value("d").tags, (QStringList { "t", "v" }));
    QCOMPARE(entries.value("d").os, QStringList());
    QCOMPARE(entries.value("e").tags, QStringList { "t" });
    QCOMPARE(entries.value("e").os, QStringList());
}

// Supplies main() with a core application and no GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_FileList)
#include "tst_filelist.moc"
