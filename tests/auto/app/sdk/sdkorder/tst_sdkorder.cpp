/*
 * Checks the ordering and selection rules for SDK editions and versions by calling the functions
 * directly on small records built in memory. Table-driven tests come in pairs: the _data slot
 * fills the rows and Qt Test runs the slot of the same name once per row, so the column names and
 * types of a pair must agree. The sequence checked in editionOrder() is the base that the edition
 * comparison and the edition choices are tested against. The slots share nothing but the
 * translation resource registered at the start.
 */
#include "app/sdk/sdkorder.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

using namespace App::Private;

namespace {

// Builds the id from edition and version, so "ostra-bin" with "2.18" becomes "ostra-bin_2.18". Two
// records with the same edition and version get the same id; a test that must tell such records
// apart has to overwrite it.
Pk::Sdk sdk(const QByteArray& editionId, const QString& name, const QByteArray& version = "2.18")
{
    Pk::Sdk record;
    record.id = editionId + '_' + version;
    record.editionId = editionId;
    record.name = name;
    record.version = version;
    return record;
}

} // namespace

class tst_SdkOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editionOrder();
    void compareEditionIds_data();
    void compareEditionIds();
    void compareSdkVersions_data();
    void compareSdkVersions();
    void importErrorText_data();
    void importErrorText();
    void importErrorTextIsTranslated();
    void editionChoices();
    void sortSdkVersions_data();
    void sortSdkVersions();
    void latestSdkIdsByEdition_data();
    void latestSdkIdsByEdition();
};

// A resource in a statically linked library can be dropped by the linker when nothing refers to
// it. Without this call, importErrorTextIsTranslated might then find no .qm file to load.
void tst_SdkOrder::initTestCase()
{
    // The translations are resources of the program's library.
    Q_INIT_RESOURCE(l10n);
}

void tst_SdkOrder::editionOrder()
{
    // The whole list is compared, so adding, removing or moving one id fails here. Earlier entries
    // sort lower.
    QCOMPARE(
        App::Private::editionOrder(),
        (QVector<QByteArray> { "velmor-bin_editor", "ostra-bin_editor", "brenna-bin",
                               "brenna-bin_pro", "caldrin-bin", "velmor-evaluation", "velmor-bin",
                               "velmor-src", "tamsel-evaluation", "tamsel-bin", "ostra-evaluation",
                               "ostra-bin", "ostra-bin_channel", "ostra-src" }));
}

void tst_SdkOrder::compareEditionIds_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("expected");

    QTest::newRow("editor before brenna")
        << QByteArray("velmor-bin_editor") << QByteArray("brenna-bin") << -1;
    QTest::newRow("brenna after editor")
        << QByteArray("brenna-bin") << QByteArray("velmor-bin_editor") << 1;
    QTest::newRow("neighbours") << QByteArray("ostra-bin") << QByteArray("ostra-bin_channel") << -1;
    QTest::newRow("same id") << QByteArray("tamsel-bin") << QByteArray("tamsel-bin") << 0;
    // Matching is case-sensitive. The right side is the first listed id, so -1 shows that an
    // unlisted id sorts below even the lowest listed one.
    QTest::newRow("capital letter is unlisted")
        << QByteArray("Velmor-bin_editor") << QByteArray("velmor-bin_editor") << -1;
    // Unlisted ids compare as equal although their texts differ, so a sort by this function gives
    // them no defined order.
    QTest::newRow("two unlisted ids") << QByteArray("x") << QByteArray("Ostra-src") << 0;
    QTest::newRow("empty is unlisted") << QByteArray() << QByteArray("ostra-src") << -1;
    const QVector<QByteArray>& order = App::Private::editionOrder();
    // Stops before the last entry, which is ostra-src itself and would compare as 0. The 14 ids
    // therefore give 13 rows.
    for (int i = 0; i + 1 < order.size(); ++i)
        QTest::addRow("ostra-src after %s", order.at(i).constData())
            << QByteArray("ostra-src") << order.at(i) << 1;
}

void tst_SdkOrder::compareEditionIds()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, expected);
    QCOMPARE(App::Private::compareEditionIds(a, b), expected);
}

void tst_SdkOrder::compareSdkVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    // As text "2.9" would be the greater one, because '9' follows '1'; as numbers 9 is below 10.
    QTest::newRow("numbers, not text") << "2.9.0.0"
                                       << "2.10.0.0" << -1;
    QTest::newRow("newer") << "2.18.1"
                           << "2.18" << 1;
    // Missing parts count as zero.
    QTest::newRow("equal") << "2.18"
                           << "2.18.0.0" << 0;
    // A suffix places a version below the same numbers without one.
    QTest::newRow("suffixes count") << "2.18_1"
                                    << "2.18" << -1;
    QTest::newRow("unreadable before readable") << "latest"
                                                << "0.0" << -1;
    QTest::newRow("readable after unreadable") << "2.18"
                                               << "" << 1;
    QTest::newRow("two unreadable are equal") << "b@d"
                                              << "w@rse" << 0;
}

void tst_SdkOrder::compareSdkVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(App::Private::compareSdkVersions(a, b), expected);
    // Swapping the arguments must flip the sign, so each row also covers the opposite case: -1
    // becomes 1 and 0 stays 0.
    QCOMPARE(App::Private::compareSdkVersions(b, a), -expected);
}

void tst_SdkOrder::importErrorText_data()
{
    QTest::addColumn<Pk::Error>("error");
    QTest::addColumn<QString>("expected");

    QTest::newRow("already added") << Pk::Error::AlreadyExists << "This SDK is already added.";
    QTest::newRow("no manifest") << Pk::Error::ManifestUnavailable << "The SDK folder is invalid.";
    QTest::newRow("refused folder") << Pk::Error::InvalidPackage << "The SDK folder is invalid.";
    QTest::newRow("other OS") << Pk::Error::WrongOs << "This SDK is intended for another OS.";
    // These errors have no text of their own and give an empty string, which a caller has to
    // expect. The row name carries the number because one loop makes all the rows.
    for (const Pk::Error error :
         { Pk::Error::NotFound, Pk::Error::InvalidManifest, Pk::Error::WrongResource,
           Pk::Error::ParseFailed, Pk::Error::InvalidTaskRecord, Pk::Error::RemoteError,
           Pk::Error::NoFreeSpace, Pk::Error::TargetUnavailable, Pk::Error::AlreadyQueued })
        QTest::addRow("error %d", int(error)) << error << QString();
}

void tst_SdkOrder::importErrorText()
{
    QFETCH(Pk::Error, error);
    QFETCH(QString, expected);
    QCOMPARE(sdkImportErrorText(error), expected);
}

void tst_SdkOrder::importErrorTextIsTranslated()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/l10n/SdkQuillane_de.qm")));
    QCoreApplication::installTranslator(&translator);
    // Both texts are fetched while the translator is installed and stay German after its removal.
    // Other tests expect the English texts, so it must not stay installed.
    const QString already = sdkImportErrorText(Pk::Error::AlreadyExists);
    const QString os = sdkImportErrorText(Pk::Error::WrongOs);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(already, QStringLiteral("Dieses SDK wurde bereits hinzugefügt."));
    QCOMPARE(os, QStringLiteral("Dieses SDK ist für ein anderes Betriebssystem bestimmt."));
}

void tst_SdkOrder::editionChoices()
{
    // Six records hold five different editions, since ostra-bin occurs twice. The order is mixed
    // so that the result cannot be right merely by keeping it.
    const QVector<Pk::Sdk> catalogue {
        sdk("ostra-bin", QStringLiteral("Ostra"), "2.18"),
        sdk("velmor-bin", QStringLiteral("Velmor")),
        sdk("ostra-bin", QStringLiteral("Ostra again"), "2.19"),
        sdk("zeta-bin", QStringLiteral("Zeta")),
        sdk("velmor-bin_editor", QStringLiteral("Editor")),
        sdk("alpha-bin", QStringLiteral("Alpha")),
    };
    const QVector<QPair<QByteArray, QString>> choices = App::Private::editionChoices(catalogue);

    QCOMPARE(choices.size(), 5);
    // Unlisted ids first, among themselves in no defined order.
    QCOMPARE((QSet<QByteArray> { choices.at(0).first, choices.at(1).first }),
             (QSet<QByteArray> { "zeta-bin", "alpha-bin" }));
    QCOMPARE(choices.at(2), qMakePair(QByteArray("velmor-bin_editor"), QStringLiteral("Editor")));
    QCOMPARE(choices.at(3), qMakePair(QByteArray("velmor-bin"), QStringLiteral("Velmor")));
    // The name is left unchecked: the two ostra-bin records carry different names and this test
    // accepts either.
    QCOMPARE(choices.at(4).first, QByteArray("ostra-bin"));
    QVERIFY(App::Private::editionChoices({}).isEmpty());
}

void tst_SdkOrder::sortSdkVersions_data()
{
    QTest::addColumn<QByteArrayList>("versions");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("numbers, not text")
        << QByteArrayList { "2.10.0.0", "2.9.0.0" } << QByteArrayList { "2.9.0.0", "2.10.0.0" };
    QTest::newRow("oldest first") << QByteArrayList { "2.18.1", "2.16", "2.18", "2.17_1" }
                                  << QByteArrayList { "2.16", "2.17_1", "2.18", "2.18.1" };
    QTest::newRow("unreadable versions first")
        << QByteArrayList { "2.18", "latest", "2.9", "2.x", "2.10" }
        << QByteArrayList { "latest", "2.x", "2.9", "2.10", "2.18" };
}

void tst_SdkOrder::sortSdkVersions()
{
    QFETCH(QByteArrayList, versions);
    QFETCH(QByteArrayList, expected);

    QVector<Pk::Sdk> records;
    for (const QByteArray& version : versions)
        records.append(sdk("ostra-bin", QStringLiteral("Ostra"), version));
    // Sorts the vector in place.
    App::Private::sortSdkVersions(records);

    QByteArrayList sorted;
    for (const Pk::Sdk& record : records)
        sorted.append(record.version);
    // The two unreadable versions are equal: either order is right.
    if (QTest::currentDataTag() == QByteArray("unreadable versions first")) {
        // The branch depends on the row's name, so renaming that row would send it to the strict
        // comparison. Here the first two entries are compared as a set and the rest, "2.9",
        // "2.10", "2.18", in order.
        QCOMPARE((QSet<QByteArray> { sorted.at(0), sorted.at(1) }),
                 (QSet<QByteArray> { "latest", "2.x" }));
        QCOMPARE(sorted.mid(2), expected.mid(2));
    } else {
        QCOMPARE(sorted, expected);
    }
}

void tst_SdkOrder::latestSdkIdsByEdition_data()
{
    QTest::addColumn<QByteArrayList>("versions");
    // An index into the row's versions, not a version.
    QTest::addColumn<int>("newest");

    QTest::newRow("greater version replaces") << QByteArrayList { "2.18", "2.20", "2.19" } << 1;
    QTest::newRow("equal version keeps the first") << QByteArrayList { "2.20", "2.20" } << 0;
    QTest::newRow("unreadable never replaces") << QByteArrayList { "2.18", "latest" } << 0;
    // This differs from compareSdkVersions, which puts "2.18" above an unreadable version: here a
    // readable version does not replace an unreadable one that came first.
    QTest::newRow("unreadable first stays") << QByteArrayList { "latest", "2.18" } << 0;
}

void tst_SdkOrder::latestSdkIdsByEdition()
{
    QFETCH(QByteArrayList, versions);
    QFETCH(int, newest);

    QVector<Pk::Sdk> records;
    for (const QByteArray& version : versions) {
        records.append(sdk("brenna-bin", QStringLiteral("Brenna"), version));
        // Replaces the helper's id with the record's index. Otherwise both "2.20" records would
        // share one id and the test could not tell which was kept.
        records.last().id = "brenna-" + QByteArray::number(records.size() - 1);
    }
    // Another edition is judged on its own.
    records.append(sdk("caldrin-bin", QStringLiteral("Caldrin"), "2.10"));

    const QHash<QByteArray, QByteArray> ids = App::Private::latestSdkIdsByEdition(records);
    QCOMPARE(ids.size(), 2);
    // The index fits because the Brenna records were appended first, in the order of the versions.
    QCOMPARE(ids.value("brenna-bin"), records.at(newest).id);
    QCOMPARE(ids.value("caldrin-bin"), records.last().id);
}

QTEST_MAIN(tst_SdkOrder)
#include "tst_sdkorder.moc"
