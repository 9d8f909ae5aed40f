/*
 * Checks how package descriptions become package records, from two sources: XML manifests, read by
 * parseManifest() with a record type and its converter, and catalogue entries, the Rest types
 * turned over by fromRest(). The manifest tests wrap a fragment in a root element and expect
 * either a record or a Pk::Error; the catalogue tests fill an entry's fields and expect a record.
 * The two paths treat like input differently: manifests get ids composed from their fields, while
 * catalogue ids come from a key or the entry, and lists, out-of-range numbers and operating
 * systems also follow separate rules.
 */
#include "package/manifest.h"
#include "package/private/conversion.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Pk;
using namespace Pk::Private;

namespace {

// Wraps elements in the declaration and root that the parser needs. The body must be well formed
// and in UTF-8, as declared; the accented description in addonAndAsset() depends on that.
QByteArray manifest(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest>" + body + "</manifest>";
}

// A complete, valid SDK manifest that other tests alter with replace(). A pattern that no longer
// matches leaves the text as it was, so changes here have to be carried over to the patterns
// below.
const QByteArray sdkBody = "<resource>sdk</resource>"
                           "<internal_id>corvane_sdk</internal_id>"
                           "<version>2.18.1</version>"
                           "<edition>brenna</edition>"
                           "<type>bin_pro</type>"
                           "<products><product>prod-a</product><product>prod-b</product></products>"
                           "<samples_meta_path>meta/samples.xml</samples_meta_path>"
                           "<internal_version>21801</internal_version>"
                           "<os>linux</os>";

} // namespace

class tst_Manifest : public QObject
{
    Q_OBJECT

private slots:
    void sdk()
    {
        const auto sdk = parseManifest<Sdk, toSdk>(manifest(sdkBody));
        QVERIFY(sdk);
        // The id joins internal id and version with a hyphen.
        QCOMPARE(sdk->id, QByteArray("corvane_sdk-2.18.1"));
        QCOMPARE(sdk->internalId, QByteArray("corvane_sdk"));
        // Of several products, the first one counts.
        QCOMPARE(sdk->productId, QByteArray("prod-a"));
        // The name is composed, not read: the major version 2 from 2.18.1, the edition with a
        // capital letter, and "Pro" for bin_pro.
        QCOMPARE(sdk->name, QStringLiteral("Corvane 2 Brenna Pro"));
        QCOMPARE(sdk->edition, Pr::Edition::Brenna);
        QCOMPARE(sdk->type, Pr::SdkType::BinPro);
        QCOMPARE(sdk->editionId, QByteArray("brenna-bin_pro"));
        QCOMPARE(sdk->samplesMetaPath, QStringLiteral("meta/samples.xml"));
        QCOMPARE(sdk->internalVersion, quint16(21801));
        QCOMPARE(sdk->osType, Utils::Linux);
        // The manifest gives no sizes, and absent numbers read as 0.
        QCOMPARE(sdk->size, quint64(0));
        QCOMPARE(sdk->uncompressed_size, quint64(0));
    }

    void sdkFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Pk::Error>("error");

        // The resource must match exactly, unlike edition and type, whose case does not matter in
        // sdkWordsAsWritten().
        QTest::newRow("resource compared with case")
            << QByteArray(sdkBody).replace("<resource>sdk<", "<resource>SDK<")
            << Error::WrongResource;
        // Both values are bad here, which pins the order of checks: the resource is judged before
        // the edition.
        QTest::newRow("wrong resource wins over a bad edition")
            << QByteArray(sdkBody)
                   .replace("<resource>sdk<", "<resource>tool<")
                   .replace("brenna", "x")
            << Error::WrongResource;
        // An absent resource counts as a wrong one, not as an invalid manifest.
        QTest::newRow("no resource")
            << QByteArray("<edition>brenna</edition><type>bin</type>") << Error::WrongResource;
        // An empty type is refused here, whereas the catalogue path in catalogueSdk() falls back
        // to Bin.
        QTest::newRow("empty type")
            << QByteArray(sdkBody).replace("<type>bin_pro</type>", "<type/>")
            << Error::InvalidManifest;
        QTest::newRow("unknown edition")
            << QByteArray(sdkBody).replace("<edition>brenna<", "<edition>gold<")
            << Error::InvalidManifest;
    }

    void sdkFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(Pk::Error, error);
        const auto sdk = parseManifest<Sdk, toSdk>(manifest(body));
        QVERIFY(!sdk);
        QCOMPARE(sdk.error(), error);
    }

    void sdkWordsAsWritten()
    {
        QByteArray body = sdkBody;
        // Edition and type are recognised whatever their case, and the edition also with blanks
        // around it, but the raw text is kept for the composed strings.
        body.replace("<edition>brenna<", "<edition>  BRENNA <")
            .replace("<type>bin_pro<", "<type>Bin_Pro<");
        // Without an os element the system becomes Other.
        body.replace("<os>linux</os>", "").replace("21801", "70000");
        const auto sdk = parseManifest<Sdk, toSdk>(manifest(body));
        QVERIFY(sdk);
        QCOMPARE(sdk->edition, Pr::Edition::Brenna);
        QCOMPARE(sdk->type, Pr::SdkType::BinPro);
        QCOMPARE(sdk->editionId, QByteArray("  BRENNA -Bin_Pro"));
        // The edition's own blanks stay in the name: one separator plus two leading blanks give
        // three spaces before BRENNA, and one trailing blank plus a separator give two after it.
        QCOMPARE(sdk->name, QStringLiteral("Corvane 2   BRENNA  Pro"));
        QCOMPARE(sdk->osType, Utils::Other);
        // 70000 does not fit 16 bits and wraps: 70000 - 65536 = 4464. The catalogue path gives 0
        // for the same text.
        QCOMPARE(sdk->internalVersion, quint16(4464));
    }

    void addonAndAsset()
    {
        // There is no resource element, since add-ons are accepted without one; below, an asset
        // passes with an arbitrary one.
        const QByteArray body = "<title>Clouds</title><name>clouds</name><version>1.0</version>"
                                "<os>Windows</os><dependency> a, ,b ,,</dependency>"
                                "<extern_plugin>CloudPlugin</extern_plugin>"
                                "<description>Déjà vu</description>"
                                "<images><card_image>a.png</card_image>"
                                "<image>1.png</image><image>2.png</image></images>";
        const auto addon = parseManifest<Addon, toAddon>(manifest(body));
        QVERIFY(addon);
        // Name, version and system are joined without separators, the system as written and not as
        // the parsed value.
        QCOMPARE(addon->id, QByteArray("clouds1.0Windows"));
        // Empty parts are dropped before the rest is trimmed. " a, ,b ,," splits into " a", " ",
        // "b " and two empty parts; the last two go, and the blank part survives as an empty
        // string.
        QCOMPARE(addon->dependencies,
                 (QStringList { QStringLiteral("a"), QString(), QStringLiteral("b") }));
        QCOMPARE(addon->cardImage, QUrl(QStringLiteral("a.png")));
        // Without a thumb element the card image serves as the thumbnail.
        QCOMPARE(addon->thumbImage, QUrl(QStringLiteral("a.png")));
        // Only the image elements count here; the card image is kept apart.
        QCOMPARE(addon->images.size(), 2);
        QCOMPARE(addon->description, QStringLiteral("Déjà vu"));
        QCOMPARE(addon->os, Utils::Win);
        QCOMPARE(addon->externPlugin, QByteArray("CloudPlugin"));

        const auto asset
            = parseManifest<Asset, toAsset>(manifest(body + "<resource>anything</resource>"));
        QVERIFY(asset);
        QCOMPARE(asset->id, QByteArray("clouds1.0Windows"));
    }

    void demo_data()
    {
        QTest::addColumn<QByteArray>("resource");
        QTest::addColumn<bool>("accepted");
        // Two resource names are accepted for a demo, both compared with case.
        QTest::newRow("demo") << QByteArray("demo") << true;
        QTest::newRow("samples pack") << QByteArray("samples_pack") << true;
        QTest::newRow("other kind") << QByteArray("tool") << false;
        QTest::newRow("case differs") << QByteArray("Demo") << false;
    }

    void demo()
    {
        QFETCH(QByteArray, resource);
        QFETCH(bool, accepted);
        // The closing env_paths tag is split over two adjacent literals, which the language joins
        // into one.
        const QByteArray body = "<resource>" + resource
            + "</resource>"
              "<name>oil</name><version>3</version><os>linux</os><api>cpp, cs</api>"
              "<plugins>P1,P2</plugins><command>run.sh</command>"
              "<products><product>x</product></products><env_paths><env_path>bin</env_path></"
              "env_paths>"
              "<images><card_image>c.png</card_image><thumb>t.png</thumb></images>";
        const auto demo = parseManifest<Demo, toDemo>(manifest(body));
        QCOMPARE(bool(demo), accepted);
        // A refused demo holds no record, so the test must return before reading its fields.
        if (!accepted) {
            QCOMPARE(demo.error(), Error::WrongResource);
            return;
        }
        QCOMPARE(demo->id, QByteArray("oil3linux"));
        // With a thumb element present, the fallback to the card image seen in addonAndAsset()
        // does not apply.
        QCOMPARE(demo->thumbImage, QUrl(QStringLiteral("t.png")));
        QCOMPARE(demo->cardImage, QUrl(QStringLiteral("c.png")));
        QCOMPARE(demo->api, (QStringList { QStringLiteral("cpp"), QStringLiteral("cs") }));
        QCOMPARE(demo->plugins, (QStringList { QStringLiteral("P1"), QStringLiteral("P2") }));
        QCOMPARE(demo->products, QStringList { QStringLiteral("x") });
        QCOMPARE(demo->env_paths, QStringList { QStringLiteral("bin") });
        QCOMPARE(demo->command, QByteArray("run.sh"));
    }

    void doc()
    {
        const auto doc = parseManifest<Doc, toDoc>(
            manifest("<version>2.18</version><release_date>2024-03-05</release_date>"));
        QVERIFY(doc);
        QCOMPARE(doc->id, QByteArray("doc2.18"));
        QCOMPARE(doc->releaseDate, QDate(2024, 3, 5));
        // An unreadable date does not fail the manifest; the record simply carries an invalid
        // QDate, which users of releaseDate have to expect.
        const auto undated
            = parseManifest<Doc, toDoc>(manifest("<release_date>soon</release_date>"));
        QVERIFY(!undated->releaseDate.isValid());
    }

    void samplesPack()
    {
        // In this layout the fields sit in a samples_pack element inside the root, and the pack's
        // name is an attribute.
        const auto nested = parseManifest<SamplesPack, toSamplesPack>(
            "<manifest><samples_pack name=\"p\"><version>2.20</version><os>linux</os>"
            "</samples_pack></manifest>");
        QVERIFY(nested);
        // The attribute goes into the id, between the prefix and the version, yet the name field
        // stays empty.
        QCOMPARE(nested->id, QByteArray("samples_packp2.20linux"));
        QCOMPARE(nested->name, QString());
        // A samples pack read from a manifest is Cross whatever its os element says, although the
        // id keeps the written word.
        QCOMPARE(nested->os, Utils::Cross);

        const auto flat = parseManifest<SamplesPack, toSamplesPack>(
            manifest("<name>basic</name><version>2.22</version><os>windows</os>"
                     "<plugins>a, b</plugins><api>cs</api>"));
        QVERIFY(flat);
        // Here an underscore follows the prefix, while the flat manifest of version 2.0 in
        // parseSamplesPackFile() gets none, so the flat layout alone does not decide it.
        QCOMPARE(flat->id, QByteArray("samples_pack_basic2.22windows"));
        QCOMPARE(flat->name, QStringLiteral("basic"));
        QCOMPARE(flat->plugins, (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
        QCOMPARE(flat->os, Utils::Cross);
    }

    void parseSamplesPackFile()
    {
        QTemporaryDir dir;
        // The expectation has to be set before the call that logs, and the test fails if the
        // message never comes. The pattern stops at "in file" because the path after it depends on
        // the build.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^SOFT ASSERT: \"parse_result\" in file ")));
        const auto missing = parseSamplesPack(dir.filePath(QStringLiteral("nothing.xml")));
        QVERIFY(!missing);
        // A file that cannot be read gives the same error as broken XML.
        QCOMPARE(missing.error(), Error::ParseFailed);

        QFile file(dir.filePath(QStringLiteral("manifest")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(manifest("<name>n</name><version>2.0</version><os>linux</os>"));
        // Closing flushes the buffered text to disk, so the parser, which opens the file by name,
        // sees all of it.
        file.close();
        const auto pack = parseSamplesPack(file.fileName());
        QVERIFY(pack);
        QCOMPARE(pack->id, QByteArray("samples_packn2.0linux"));
    }

    void templateData_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("empty");
        // The flag is false when it is "False", "0" or absent, and true for other words, even
        // "no". This is how QVariant turns text into a bool.
        QTest::newRow("False") << QByteArray("False") << false;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("no") << QByteArray("no") << true;
        QTest::newRow("true") << QByteArray("true") << true;
    }

    void templateData()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, empty);
        // A null flag leaves the is_empty_template element out altogether, which is the "missing"
        // row.
        const QByteArray body
            = "<name>vr</name><version>1.1</version><os>linux</os>"
              "<title>VR</title><topic>xr</topic>"
              "<features>  stereo  </features><binary_type>dev,release</binary_type>"
              "<uncompressed_size>123456789012</uncompressed_size>"
              "<products><product>p1</product></products>"
              "<images><card_image>c.png</card_image><image>i.png</image></images>"
            + (flag.isNull() ? QByteArray()
                             : "<is_empty_template>" + flag + "</is_empty_template>");
        // One manifest describes both a template and one version of it, so the converter returns
        // the pair.
        const auto data
            = parseManifest<QPair<Template, TemplateVersion>, toTemplateData>(manifest(body));
        QVERIFY(data);
        const Template& templ = data->first;
        const TemplateVersion& version = data->second;
        QCOMPARE(templ.isEmptyTemplate, empty);
        QCOMPARE(templ.versions.size(), 1);
        // The version is also stored inside the template, and both copies must carry the same id.
        QCOMPARE(templ.versions.first().id, version.id);
        // The count is not derived from the list: it stays 0 beside one version, and is filled on
        // the catalogue path in catalogueOthers().
        QCOMPARE(templ.versionsCount, 0);
        QCOMPARE(templ.cardImage, QStringLiteral("c.png"));
        QCOMPARE(templ.products, QVector<QByteArray> { "p1" });
        QCOMPARE(version.id, QByteArray("template_vr1.1linux"));
        QCOMPARE(version.features, QStringLiteral("stereo"));
        QCOMPARE(version.binaryTypes,
                 (QStringList { QStringLiteral("dev"), QStringLiteral("release") }));
        // The value is beyond 32 bits, so a narrower conversion on the way would show.
        QCOMPARE(version.uncompressedSize, quint64(123456789012));
        QCOMPARE(version.size, quint64(0));
        // The manifest says nothing of availability; a version read from one counts as available.
        QVERIFY(version.available);
    }

    void tool()
    {
        const auto tool = parseManifest<Tool, toTool>(
            manifest("<resource>tool</resource><tool_name>packer</tool_name><version>1.0</version>"
                     "<os>linux</os><description>\n  Packs data.\n</description>"
                     "<timestamp>1700000000123</timestamp>"));
        QVERIFY(tool);
        // The id starts with "tool_", followed by name, version and system without separators.
        QCOMPARE(tool->id, QByteArray("tool_packer1.0linux"));
        QCOMPARE(tool->name, QStringLiteral("packer"));
        // Line breaks and indentation around the text are trimmed.
        QCOMPARE(tool->description, QStringLiteral("Packs data."));
        QCOMPARE(tool->timestamp, qint64(1700000000123));

        // The resource is compared whole: "tools" does not pass for starting with "tool".
        const auto wrong = parseManifest<Tool, toTool>(manifest("<resource>tools</resource>"));
        QCOMPARE(wrong.error(), Error::WrongResource);
    }

    void quillane()
    {
        const auto update = parseManifest<Quillane, toQuillane>(
            manifest("<os>windows</os><build>1234</build><quillane_version>2.1.0</quillane_version>"
                     "<release_date>2025-01-31</release_date><notes>Fixes</notes>"));
        QVERIFY(update);
        // The id is made of system and build number; the release version plays no part in it.
        QCOMPARE(update->id, QByteArray("windows1234"));
        QCOMPARE(update->name, QString());
        QCOMPARE(update->quillaneVersion, QByteArray("2.1.0"));
        QCOMPARE(update->releaseDate, QDate(2025, 1, 31));
    }

    void notXml()
    {
        // The root element is never closed. The resource in it is right, but nothing is converted
        // unless the whole document parses.
        const auto sdk = parseManifest<Sdk, toSdk>("<manifest><resource>sdk</resource>");
        QCOMPARE(sdk.error(), Error::ParseFailed);
        // Empty input is a parse error too, not a record with empty fields.
        const auto addon = parseManifest<Addon, toAddon>(QByteArray());
        QCOMPARE(addon.error(), Error::ParseFailed);
    }

    // ---- catalogue -----------------------------------------------------------------------

    void catalogueSdk()
    {
        Rest::Sdk source;
        source.internal_id = QStringLiteral("corvane_sdk");
        source.version = QStringLiteral("2.18.1");
        source.edition = QStringLiteral("Velmor");
        source.type = QStringLiteral("bin_editor");
        source.products = QStringList { QStringLiteral("p1"), QStringLiteral("p2") };
        source.size = QStringLiteral("1000");
        source.uncompressed_size = QStringLiteral("many");
        source.internal_version = QStringLiteral("70000");
        source.os = QStringLiteral("windows");
        // Set to show that the entry's own name is not used; the name is composed as for a
        // manifest.
        source.name = QStringLiteral("ignored");

        // The key passed beside the entry becomes the id, with nothing added.
        const Sdk sdk = fromRest(QStringLiteral("key-1"), source);
        QCOMPARE(sdk.id, QByteArray("key-1"));
        // For the editor type the word order changes: the type comes before the edition, joined by
        // "for".
        QCOMPARE(sdk.name, QStringLiteral("Corvane 2 Editor for Velmor"));
        QCOMPARE(sdk.edition, Pr::Edition::Velmor);
        QCOMPARE(sdk.type, Pr::SdkType::BinEditor);
        QCOMPARE(sdk.productId, QByteArray("p1"));
        QCOMPARE(sdk.editionId, QByteArray("Velmor-bin_editor"));
        QCOMPARE(sdk.size, quint64(1000));
        // Sizes arrive as text, and text that is not a number gives 0.
        QCOMPARE(sdk.uncompressed_size, quint64(0));
        // Out of range for 16 bits, 70000 becomes 0 here rather than wrapping to 4464 as in
        // sdkWordsAsWritten().
        QCOMPARE(sdk.internalVersion, quint16(0));
        QCOMPARE(sdk.osType, Utils::Win);

        // Unknown words fall back; an empty type gives an empty name.
        source.type.clear();
        source.edition = QStringLiteral("brenna");
        source.products.clear();
        // An empty type is logged as a soft assert but does not stop the conversion, so a record
        // still comes back. The parentheses are escaped because the text is matched as a regular
        // expression.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^SOFT ASSERT: \"!sdk_type.isEmpty\\(\\)\"")));
        const Sdk fallback = fromRest(QStringLiteral("key-2"), source);
        QCOMPARE(fallback.type, Pr::SdkType::Bin);
        QCOMPARE(fallback.name, QString());
        // With no products the id is empty, so the first entry must not be read unchecked.
        QCOMPARE(fallback.productId, QByteArray());
    }

    void catalogueLists()
    {
        Rest::Addon source;
        source.dependency = QStringLiteral(" a, ,b ,,");
        source.images = QStringList { QStringLiteral("1.png"), QStringLiteral("2.png") };
        source.card_image = QStringLiteral("card.png");
        source.thumb = QStringLiteral("thumb.png");
        const Addon addon = fromRest(QStringLiteral("id"), source);
        // Nearly the same text as in addonAndAsset(), but here the parts keep their blanks: " a",
        // " " and "b ". Empty parts are dropped on both paths.
        QCOMPARE(addon.dependencies,
                 (QStringList { QStringLiteral(" a"), QStringLiteral(" "), QStringLiteral("b ") }));
        QCOMPARE(addon.thumbImage, QUrl(QStringLiteral("thumb.png")));
        QCOMPARE(addon.images.size(), 2);

        Rest::Demo demo;
        demo.plugins = QStringLiteral("A,B");
        demo.dependency = QStringLiteral("x");
        const Demo converted = fromRest(QStringLiteral("d"), demo);
        QCOMPARE(converted.plugins, (QStringList { QStringLiteral("A"), QStringLiteral("B") }));
        QCOMPARE(converted.dependencies, QStringList { QStringLiteral("x") });
        // An unset text gives an empty list, not a list holding one empty string.
        QVERIFY(converted.api.isEmpty());
    }

    void catalogueOthers()
    {
        Rest::Doc doc;
        doc.version = QStringLiteral("2.18");
        // A leap day, valid in 2024, so it must come through as a real date.
        doc.release_date = QStringLiteral("2024-02-29");
        const Doc convertedDoc = fromRest(QStringLiteral("doc-key"), doc);
        QCOMPARE(convertedDoc.id, QByteArray("doc-key"));
        QCOMPARE(convertedDoc.releaseDate, QDate(2024, 2, 29));

        Rest::Tool tool;
        tool.tool_name = QStringLiteral("packer");
        tool.description = QStringLiteral("  text  ");
        tool.timestamp = 42;
        const Tool convertedTool = fromRest(QStringLiteral("t"), tool);
        QCOMPARE(convertedTool.name, QStringLiteral("packer"));
        QCOMPARE(convertedTool.description, QStringLiteral("text"));
        QCOMPARE(convertedTool.timestamp, qint64(42));

        Rest::Template templ;
        templ.name = QStringLiteral("vr");
        // Set apart from the two versions listed below, to show that the count is taken from the
        // entry and not from the list's length.
        templ.versions_count = 7;
        Rest::TemplateVersion v1;
        v1.internal_id = "vr-1";
        v1.is_available = true;
        v1.bin_type = QStringList { QStringLiteral("dev") };
        Rest::TemplateVersion v2;
        v2.internal_id = "vr-2";
        templ.versions = { v1, v2 };
        const Template convertedTemplate = fromRest(templ);
        QCOMPARE(convertedTemplate.versionsCount, 7);
        QCOMPARE(convertedTemplate.versions.size(), 2);
        QCOMPARE(convertedTemplate.versions.at(0).id, QByteArray("vr-1"));
        // The version entries carry no name of their own; they get the template's.
        QCOMPARE(convertedTemplate.versions.at(0).name, QStringLiteral("vr"));
        QCOMPARE(convertedTemplate.versions.at(0).binaryTypes,
                 QStringList { QStringLiteral("dev") });
        QVERIFY(convertedTemplate.versions.at(0).available);
        // The second version leaves the availability unset, which must read as not available,
        // unlike a version read from a manifest.
        QVERIFY(!convertedTemplate.versions.at(1).available);

        Rest::Quillane update;
        update.internal_id = QStringLiteral("upd-7");
        update.name = QStringLiteral("Quillane 2.1");
        update.size = QStringLiteral("77");
        // There is no separate key for an update: its id is the entry's internal id, not system
        // plus build as in a manifest.
        const Quillane convertedUpdate = fromRest(update);
        QCOMPARE(convertedUpdate.id, QByteArray("upd-7"));
        QCOMPARE(convertedUpdate.name, QStringLiteral("Quillane 2.1"));
        QCOMPARE(convertedUpdate.size, quint64(77));

        Rest::SamplePack pack;
        pack.os = QStringLiteral("linux");
        // The catalogue's system is respected, whereas a manifest's samples pack is always Cross
        // in samplesPack().
        QCOMPARE(fromRest(QStringLiteral("s"), pack).os, Utils::Linux);
    }
};

QTEST_GUILESS_MAIN(tst_Manifest)
#include "tst_manifest.moc"
