/*
 * Checks the package records and the helpers that build names and ids from them, using plain
 * values and no service, settings or files. The table-driven cases pair a _data slot, which lists
 * inputs with the expected text, with a slot that makes one comparison per row. The others look at
 * single results: capitalised words, the values of fresh records, and records read through Qt's
 * meta-object system as QML reads them.
 */
#include "package/records.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QtTest>

class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    void sdkDisplayName_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("edition");
        QTest::addColumn<QString>("name");

        QTest::newRow("bin") << QByteArray("bin") << QByteArray("brenna")
                             << QStringLiteral("Corvane 2 Brenna");
        QTest::newRow("bin_pro") << QByteArray("bin_pro") << QByteArray("brenna")
                                 << QStringLiteral("Corvane 2 Brenna Pro");
        // The type is recognised in capitals too, and the edition tamsel becomes two words, so the
        // parts are Corvane 2, Tamsel Research and Pro.
        QTest::newRow("type compared lower-cased, tamsel mapped")
            << QByteArray("BIN_PRO") << QByteArray("tamsel")
            << QStringLiteral("Corvane 2 Tamsel Research Pro");
        QTest::newRow("evaluation") << QByteArray("evaluation") << QByteArray("ostra")
                                    << QStringLiteral("Corvane 2 Ostra Evaluation Kit");
        // The editor form names the edition last, after "for", unlike the other rows.
        QTest::newRow("editor") << QByteArray("bin_editor") << QByteArray("velmor")
                                << QStringLiteral("Corvane 2 Editor for Velmor");
        QTest::newRow("per-channel") << QByteArray("bin_channel") << QByteArray("caldrin")
                                     << QStringLiteral("Corvane 2 Caldrin Per-Channel");
        // The lower-cased form serves only to recognise a type. One that is not recognised is
        // added as it came, Src and not src.
        QTest::newRow("unknown type kept as given")
            << QByteArray("Src") << QByteArray("brenna") << QStringLiteral("Corvane 2 Brenna Src");
        QTest::newRow("only the first byte capitalised")
            << QByteArray("bin") << QByteArray("brenna pro")
            << QStringLiteral("Corvane 2 Brenna pro");
        // With its blank " bin" is not the known type bin, so it is added as it stands. Its own
        // blank follows the separating one, which gives two.
        QTest::newRow("type is not trimmed") << QByteArray(" bin") << QByteArray("brenna")
                                             << QStringLiteral("Corvane 2 Brenna  bin");
    }

    void sdkDisplayName()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, edition);
        QFETCH(QString, name);
        QCOMPARE(Pk::sdkDisplayName(type, edition), name);
    }

    // A missing word gives an empty name and a debug message, not a name with a gap in it.
    void sdkDisplayNameOfEmptyWords()
    {
        // QtTest fails the case if this message does not come. The pattern leaves the line number
        // open, so edits to parse.cpp do not break it.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral(
                "^SOFT ASSERT: \"!edition.isEmpty\\(\\)\" in file .*parse\\.cpp, line \\d+$")));
        QCOMPARE(Pk::sdkDisplayName("bin", QByteArray()), QString());

        // With both empty only the type is named.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral(
                                 "^SOFT ASSERT: \"!sdk_type.isEmpty\\(\\)\" in file .*")));
        // The type is tested first and its failure ends the call, so no message about the edition
        // follows.
        QCOMPARE(Pk::sdkDisplayName(QByteArray(), QByteArray()), QString());
    }

    void shortSdkName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("product words dropped")
            << QStringLiteral("Corvane 2 Brenna Pro") << QStringLiteral("Brenna Pro");
        // The blank and the tab go together with the product words, and the result starts at
        // Editor.
        QTest::newRow("several blanks") << QStringLiteral("Corvane 2 \t Editor for Ostra")
                                        << QStringLiteral("Editor for Ostra");
        // The words are dropped only if something follows them; otherwise the short name would be
        // empty.
        QTest::newRow("no trailing blank")
            << QStringLiteral("Corvane 2") << QStringLiteral("Corvane 2");
        QTest::newRow("not at the start")
            << QStringLiteral("My Corvane 2 kit") << QStringLiteral("My Corvane 2 kit");
    }

    void shortSdkName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(Pk::shortSdkName(name), expected);
    }

    void samplesPackId_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("id");
        // The spelling of the id changes at 2.21: below it the parts read samples_pack and basic
        // without an underscore between them, from it on samples_pack_basic.
        QTest::newRow("before 2.21")
            << QByteArray("2.20") << QByteArray("samples_packbasic2.20windows");
        QTest::newRow("2.21") << QByteArray("2.21") << QByteArray("samples_pack_basic2.21windows");
        QTest::newRow("above 2.21")
            << QByteArray("2.21.0.1") << QByteArray("samples_pack_basic2.21.0.1windows");
        // Only a version known to be below 2.21 gets the older spelling, so an empty or unreadable
        // one falls to the newer.
        QTest::newRow("empty version") << QByteArray() << QByteArray("samples_pack_basicwindows");
        QTest::newRow("not a version")
            << QByteArray("beta") << QByteArray("samples_pack_basicbetawindows");
    }

    void samplesPackId()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, id);
        QCOMPARE(Pk::makeSamplesPackId("basic", version, "windows"), id);
    }

    void capitalize()
    {
        QCOMPARE(Pk::Private::capitalize("brenna"), QByteArray("Brenna"));
        QCOMPARE(Pk::Private::capitalize("Brenna"), QByteArray("Brenna"));
        QCOMPARE(Pk::Private::capitalize(QByteArray()), QByteArray());
        // The text begins with a two-byte UTF-8 letter. Only ASCII letters are raised, as changing
        // one byte of such a pair would break the character.
        QCOMPARE(Pk::Private::capitalize("\xc3\xa9t\xc3\xa9"), QByteArray("\xc3\xa9t\xc3\xa9"));
    }

    // A field keeps these values until something sets it, so code that fills only part of a record
    // depends on them.
    void defaults()
    {
        const Pk::Sdk sdk;
        QCOMPARE(sdk.edition, Pr::Edition::Brenna);
        QCOMPARE(sdk.type, Pr::SdkType::Bin);
        QCOMPARE(sdk.osType, Utils::Cross);
        QCOMPARE(Pk::Addon().os, Utils::Win);
        QVERIFY(!Pk::Doc().releaseDate.isValid());
    }

    void gadgetsReachQml()
    {
        Pk::Addon addon;
        addon.version = "1.2";
        addon.images = { QUrl(QStringLiteral("https://example.invalid/a.png")),
                         QUrl(QStringLiteral("https://example.invalid/b.png")) };
        const QMetaObject& meta = Pk::Addon::staticMetaObject;
        // An unknown name gives index -1 and an invalid property, so a renamed property yields an
        // empty list and fails the size check.
        const QVariantList images
            = meta.property(meta.indexOfProperty("images")).readOnGadget(&addon).toList();
        QCOMPARE(images.size(), 2);
        QCOMPARE(images.at(1).toUrl(), addon.images.at(1));
        QCOMPARE(meta.property(meta.indexOfProperty("version")).readOnGadget(&addon).toString(),
                 QStringLiteral("1.2"));

        const QMetaObject& sdkMeta = Pk::Sdk::staticMetaObject;
        // The indexes follow the order in which the properties are declared, so one that is added,
        // removed or moved to either end is noticed here.
        QCOMPARE(sdkMeta.propertyCount(), 13);
        QCOMPARE(QByteArray(sdkMeta.property(0).name()), QByteArray("id"));
        QCOMPARE(QByteArray(sdkMeta.property(12).name()), QByteArray("osType"));

        // The result type has to be known to the meta-type system for this to compile, and the
        // list must come out of the variant intact.
        const QVariant result
            = QVariant::fromValue(Pk::Result<QVector<Pk::Addon>>(QVector<Pk::Addon> { addon }));
        QCOMPARE(result.value<Pk::Result<QVector<Pk::Addon>>>()->first().version,
                 QByteArray("1.2"));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Records)
#include "tst_records.moc"
