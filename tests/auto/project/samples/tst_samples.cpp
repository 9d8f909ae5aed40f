/*
 * Feeds small XML documents through the sample readers in Pr and checks what comes back: the
 * sections and their samples, the error for unusable input, and the soft asserts raised on the
 * way. A table of documents covers which roots, sections and samples are accepted, and a single
 * richer document covers the individual fields. Empty nodes and type names are then passed
 * straight to the lower-level functions. Where soft asserts matter, a spy is created before the
 * reader runs and its recorded conditions are compared afterwards.
 */
#include "project/samples.h"
#include "testsupport/logcapture.h"

#include <QtTest>

#include <pugixml.hpp>

using TestSupport::SoftAssertSpy;

// Qt Test runs the private slots as test functions and pairs documents_data() with documents() by
// name, so the two must be renamed together.
class tst_Samples : public QObject
{
    Q_OBJECT

private slots:
    void documents_data();
    void documents();
    void fields();
    void emptyNodes();
    void sampleType();
};

void tst_Samples::documents_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("error"); // -1: read
    QTest::addColumn<QStringList>("sections"); // "name:sample,sample"
    QTest::addColumn<int>("typeAsserts");
    QTest::newRow("other root") << QByteArray("<sample_list><section name=\"a\"/></sample_list>")
                                << int(Pr::Error::InvalidFormat) << QStringList() << 0;
    QTest::newRow("no document") << QByteArray() << int(Pr::Error::InvalidFormat) << QStringList()
                                 << 0;
    // A samples root without children is a successful read with no sections, unlike the missing
    // root in the row above.
    QTest::newRow("empty samples") << QByteArray("<samples/>") << -1 << QStringList() << 0;
    // Section b stands before a, so sorting by name would fail this row. The unrelated element
    // between them is skipped, and a section without samples is kept, giving "a:".
    QTest::newRow("sections in order")
        << QByteArray("<samples><section name=\"b\"><sample name=\"1\" type=\"cpp\"/></section>"
                      "<other/><section name=\"a\"/></samples>")
        << -1 << QStringList { "b:1", "a:" } << 0;
    // Type names are case-sensitive: "Cpp" drops sample two and raises one soft assert, while one
    // and three survive and the read still succeeds.
    QTest::newRow("unknown type is left out")
        << QByteArray("<samples><section name=\"s\"><sample name=\"one\" type=\"cpp\"/>"
                      "<sample name=\"two\" type=\"Cpp\"/><sample name=\"three\" "
                      "type=\"script\"/></section></samples>")
        << -1 << QStringList { "s:one,three" } << 1;
    QTest::newRow("missing type") << QByteArray(
        "<samples><section name=\"s\"><sample name=\"x\"/>"
        "<sample name=\"y\" type=\"csharp\"/></section></samples>")
                                  << -1 << QStringList { "s:y" } << 1;
}

void tst_Samples::documents()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, error);
    QFETCH(QStringList, sections);
    QFETCH(int, typeAsserts);
    pugi::xml_document doc;
    // The parse result is deliberately not checked: the empty buffer of "no document" leaves doc
    // without a root, and the reader has to report that itself.
    doc.load_buffer(xml.constData(), size_t(xml.size()));
    SoftAssertSpy spy;
    const auto result = Pr::readSampleSections(doc);
    QCOMPARE(spy.conditions().size(), typeAsserts);
    // Together with the size check, this proves that every recorded condition is type_re and no
    // other assert fired.
    QCOMPARE(spy.conditions().count(QStringLiteral("type_re")), typeAsserts);
    if (error >= 0) {
        QVERIFY(!result);
        QCOMPARE(int(result.error()), error);
        return;
    }
    QVERIFY(result);
    QStringList found;
    for (const Pr::SampleSection& section : *result) {
        QStringList samples;
        for (const Pr::Sample& sample : section.samples)
            samples.append(sample.name);
        // Rebuilds the table's notation, so section b holding sample 1 becomes "b:1" and one
        // comparison covers names, grouping and order.
        found.append(section.name + QLatin1Char(':') + samples.join(QLatin1Char(',')));
    }
    QCOMPARE(found, sections);
}

void tst_Samples::fields()
{
    const QByteArray xml
        = QStringLiteral(
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
              "<samples><section name=\"render\" title=\"Рендеринг\" image=\"img/render.png\" "
              "extra=\"ignored\"><description>Все о <![CDATA[свете]]></description>"
              "<sample name=\"lights\" type=\"csharp\" path=\"csharp/lights\">"
              "<title><![CDATA[Lights & <shadows>]]></title><description>Описание</description>"
              "<project>lights.csproj</project><args>gl, 1</args><command>world_load "
              "lights</command>"
              "<data>data/lights</data></sample>"
              "<sample name=\"bare\" type=\"script\"/></section></samples>")
              .toUtf8();
    pugi::xml_document doc;
    QVERIFY(doc.load_buffer(xml.constData(), size_t(xml.size())));
    const auto result = Pr::readSampleSections(doc);
    QVERIFY(result);
    // QCOMPARE returns from the test on failure, so this check also guards the at(0) below.
    QCOMPARE(result->size(), 1);
    const Pr::SampleSection& section = result->at(0);
    QCOMPARE(section.title, QStringLiteral("Рендеринг"));
    QCOMPARE(section.imagePath, QStringLiteral("img/render.png"));
    // The first text part only.
    QCOMPARE(section.description, QStringLiteral("Все о "));
    QCOMPARE(section.samples.size(), 2);
    const Pr::Sample& sample = section.samples.at(0);
    QCOMPARE(sample.type, Pr::Sample::Type::CSharp);
    QCOMPARE(sample.path, QStringLiteral("csharp/lights"));
    QCOMPARE(sample.title, QStringLiteral("Lights & <shadows>"));
    QCOMPARE(sample.description, QStringLiteral("Описание"));
    QCOMPARE(sample.project, QStringLiteral("lights.csproj"));
    QCOMPARE(sample.args, QStringLiteral("gl, 1"));
    QCOMPARE(sample.command, QStringLiteral("world_load lights"));
    QCOMPARE(sample.dataPath, QStringLiteral("data/lights"));
    const Pr::Sample& bare = section.samples.at(1);
    QCOMPARE(bare.type, Pr::Sample::Type::Script);
    // Absent attributes and child elements read as empty strings and do not make the sample fail.
    QVERIFY(bare.title.isEmpty() && bare.path.isEmpty() && bare.dataPath.isEmpty());

    // The gadgets read the same through their properties.
    const QVariant value = QVariant::fromValue(sample);
    // readOnGadget() needs a pointer to the gadget itself, which constData() gives for the Sample
    // held in the variant. If the property were missing, the index would be -1 and the result an
    // empty string, failing the comparison.
    QCOMPARE(Pr::Sample::staticMetaObject
                 .property(Pr::Sample::staticMetaObject.indexOfProperty("dataPath"))
                 .readOnGadget(value.constData())
                 .toString(),
             QStringLiteral("data/lights"));
}

void tst_Samples::emptyNodes()
{
    SoftAssertSpy spy;
    const auto section = Pr::readSampleSection(pugi::xml_node());
    QVERIFY(!section);
    QCOMPARE(section.error(), Pr::Error::InvalidFormat);
    const auto sample = Pr::readSample(pugi::xml_node());
    QVERIFY(!sample);
    QCOMPARE(sample.error(), Pr::Error::InvalidFormat);
    // Comparing the whole list shows that each call raised exactly one assert as well as returning
    // its error.
    QCOMPARE(spy.conditions(), QStringList({ "!node.empty()", "!node.empty()" }));
}

void tst_Samples::sampleType()
{
    // The expected value is wrapped in std::optional because QCOMPARE wants both sides to have the
    // same type.
    QCOMPARE(Pr::parseSampleType("cpp"), std::optional(Pr::Sample::Type::Cpp));
    QCOMPARE(Pr::parseSampleType("csharp"), std::optional(Pr::Sample::Type::CSharp));
    QCOMPARE(Pr::parseSampleType("script"), std::optional(Pr::Sample::Type::Script));
    // Matching is exact: neither case nor surrounding space is normalised, and unmatched text
    // yields an empty optional.
    QVERIFY(!Pr::parseSampleType("CPP"));
    QVERIFY(!Pr::parseSampleType(" cpp"));
    QVERIFY(!Pr::parseSampleType(""));
}

QTEST_GUILESS_MAIN(tst_Samples)
#include "tst_samples.moc"
