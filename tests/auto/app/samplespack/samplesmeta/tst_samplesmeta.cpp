/*
 * Tests the code that reads a samples pack's XML into models, renames files by prefix and writes
 * project files. The XML goes from disk through loadSamplesXml() into a pugi document;
 * readCategories() turns that into a category model whose rows hold sample models, and
 * readSamples() fills one sample model for a given category. The tests work in temporary folders
 * and judge failures by the captured log and by the files left behind. The program has a second
 * mode: started with a switch, it does one rename as a helper process, which one of the tests
 * launches as another user.
 */
#include "app/samplespack/private/CategoryModel.h"
#include "app/samplespack/private/SampleModel.h"
#include "app/samplespack/private/samplesmeta.h"
#include "fs/paths.h"
#include "project/core/projectfile.h"
#include "testsupport/files.h"
#include "testsupport/logcapture.h"
#include "testsupport/tinyvolume.h"
#include "testsupport/unprivileged.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QSequentialIterable>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace App::SamplesPack;
using namespace App::SamplesPack::Private;
using TestSupport::LogCapture;

namespace {

// With this mode the model tester reports a broken model rule as a failure of the running test.
constexpr auto QtTestReport = QAbstractItemModelTester::FailureReportingMode::QtTest;
// Shared by main(), which looks for it, and by the test that starts the helper, so the two can't
// drift apart.
const char RenameHelperSwitch[] = "--rename-helper";

// Run as the unprivileged user on a folder it cannot write: every rename fails.
int runRenameHelper(const QString& folder)
{
    // The prefixes must agree with renamesRefusedToAnUnprivilegedUser(), which creates the files
    // and looks for these names in the helper's output.
    renameFiles(folder, QStringLiteral("samples_2_18_0"), QStringLiteral("Demo_2-18-0_brenna"));
    // The code is 0 even when the renames fail. The parent takes another code as a sign that the
    // helper could not run, and skips the test; the failures themselves travel over standard
    // error.
    return 0;
}

// Warnings written without a category, as the texts a reader of the log sees them.
QStringList plainWarnings(const LogCapture& log)
{
    // "default" is the name Qt gives the category of a plain qWarning().
    return log.texts(QStringLiteral("default"), QtWarningMsg);
}

// Shared by categories(), samples() and packWithoutElements(), so a change here touches the
// expectations of all three. The two samples of basics have one of render between them, so a
// reader must go on past samples of other categories. The orphan sample names a category that
// isn't listed, and s3 differs from basics only in the case of its category id.
const char Metadata[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<meta>
  <samples_pack name="Demo Pack">
    <version>2.18.1</version>
    <os>cross</os>
    <categories>
      <category id="basics" name="Basics" img="samples/images/basics.png"/>
      <category id="render" name="Rendering" img="samples/../samples/images/render.png"/>
      <category id="empty" name="Nothing yet"/>
    </categories>
    <samples>
      <sample id="s1" title="First" category_id="basics">
        <sdk_desc>The &lt;b&gt;first&lt;/b&gt; one</sdk_desc>
        <link_docs>https://docs.example/s1</link_docs>
        <tags><tag>start</tag><tag>scene</tag></tags>
      </sample>
      <sample id="lights" title="Lights" category_id="render">
        <content>data/custom/lights</content>
        <world_name>data/custom/lights/night.world</world_name>
        <exec>video_app null -extern_define LIGHTS</exec>
        <edit>console_command "world_load night"</edit>
        <tags/>
      </sample>
      <sample id="s2" title="Second" category_id="basics">
        <content></content>
        <exec/>
      </sample>
      <sample id="orphan" title="Nowhere" category_id="missing"/>
      <sample id="s3" title="Case" category_id="Basics"/>
    </samples>
  </samples_pack>
</meta>
)";

} // namespace

// Some slots bear the name of the function they test. Inside this class the bare name finds the
// slot, so findSampleFiles(), loadSamplesXml() and renameFiles() are called with their full
// namespace; readCategories(), readSamples() and saveProjectFile() have no slot of the same name
// and need none.
class tst_SamplesMeta : public QObject
{
    Q_OBJECT

private slots:
    void findSampleFiles_data();
    void findSampleFiles();
    void findSampleFilesOfMissingFolder();
    void loadSamplesXml_data();
    void loadSamplesXml();
    void categories();
    void samples_data();
    void samples();
    void packWithoutElements();
    void readLargePack();
    void renameFiles_data();
    void renameFiles();
    void failedRenamesGoOn();
    void renamesRefusedToAnUnprivilegedUser();
    void saveProjectFileReadsBack();
    void saveProjectFileReplaces();
    void saveProjectFileIntoMissingFolder();
    void saveProjectFileOnFullDisk();
};

void tst_SamplesMeta::findSampleFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("expected");

    // In plain character order C.sample would come first, as capitals sort before small letters.
    QTest::newRow("by name ignoring case")
        << QStringList { "b.sample", "C.sample", "a.sample" } << QStringList()
        << QStringList { "a.sample", "b.sample", "C.sample" };
    // x.sample.bak ends in bak, x.samples has a longer suffix, and the file named sample has no
    // dot and so no suffix. pack.v2.sample passes because the earlier dot does not count.
    QTest::newRow("the suffix is the text after the last dot")
        << QStringList { "x.sample.bak", "pack.v2.sample", "sample", "x.samples" } << QStringList()
        << QStringList { "pack.v2.sample" };
    // QDir's name filters ignore case by default, so a bare "*.sample" filter would also let
    // upper.SAMPLE and mixed.Sample through.
    QTest::newRow("the suffix keeps its case")
        << QStringList { "upper.SAMPLE", "mixed.Sample", "lower.sample" } << QStringList()
        << QStringList { "lower.sample" };
    // y.sample is created as a folder: its name fits, its kind does not.
    QTest::newRow("files only, not hidden")
        << QStringList { ".hidden.sample", "shown.sample" } << QStringList { "y.sample" }
        << QStringList { "shown.sample" };
    QTest::newRow("empty folder") << QStringList() << QStringList() << QStringList();
}

void tst_SamplesMeta::findSampleFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& name : files)
        QVERIFY(TestSupport::writeFile(dir.filePath(name), "<meta/>"));
    for (const QString& name : folders)
        QVERIFY(QDir(dir.path()).mkpath(name));
    // Created after the folder is set up, just before the call under test.
    TestSupport::SoftAssertSpy asserts;

    QCOMPARE(App::SamplesPack::Private::findSampleFiles(dir.path()), expected);
    QCOMPARE(asserts.lines(), QStringList());
}

void tst_SamplesMeta::findSampleFilesOfMissingFolder()
{
    QTemporaryDir dir;
    TestSupport::SoftAssertSpy asserts;

    QCOMPARE(App::SamplesPack::Private::findSampleFiles(dir.filePath(QStringLiteral("missing"))),
             QStringList());
    // The text of the failed condition is compared as it stands, so rewording the check in
    // findSampleFiles() breaks this test. The call still returns, with an empty list.
    QCOMPARE(asserts.conditions(), QStringList { "dir.exists()" });
}

// The name column has two uses: it is the pack name to be read, and when empty it says that
// loading must fail. When written is false no file is created at all.
void tst_SamplesMeta::loadSamplesXml_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("name");

    const QString title = QStringLiteral("D\u00e9mo");
    // FF FE is the byte-order mark of little-endian UTF-16. The text appended below is in the byte
    // order of the host, so mark and text agree on a little-endian machine.
    QByteArray utf16 = "\xff\xfe";
    const QString utf16Text
        = QStringLiteral("<meta><samples_pack name=\"") + title + QStringLiteral("\"/></meta>");
    // The length is passed in bytes, two for each UTF-16 unit. It can't be left out: "<" is stored
    // as 3C 00, and a plain C string would end at that zero.
    utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);

    QTest::newRow("UTF-8") << (QByteArrayLiteral("<meta><samples_pack name=\"") + title.toUtf8()
                               + QByteArrayLiteral("\"/></meta>"))
                           << true << title;
    QTest::newRow("UTF-16 with a byte-order mark") << utf16 << true << title;
    // The single byte E9 is the accented letter in Latin-1 but malformed as UTF-8 before an m, so
    // the name comes out right only if the declared encoding is followed.
    QTest::newRow("Latin-1 declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                      "<meta><samples_pack name=\"D\xe9mo\"/></meta>")
        << true << title;
    // The closing meta tag arrives while samples_pack is still open, which is a parse error.
    QTest::newRow("unclosed element")
        << QByteArray("<meta><samples_pack name=\"x\"></meta>") << true << QString();
    QTest::newRow("empty file") << QByteArray() << true << QString();
    QTest::newRow("missing file") << QByteArray() << false << QString();
}

void tst_SamplesMeta::loadSamplesXml()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, written);
    QFETCH(QString, name);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("meta/pack.sample"));
    if (written)
        QVERIFY(TestSupport::writeFile(path, bytes));
    LogCapture log;
    pugi::xml_document doc;

    const bool loaded = App::SamplesPack::Private::loadSamplesXml(path, doc);

    QCOMPARE(loaded, !name.isEmpty());
    if (loaded) {
        // pugixml keeps its text as UTF-8 whatever the encoding of the file, so one conversion
        // serves the UTF-8, UTF-16 and Latin-1 rows. A missing child gives an empty node rather
        // than a crash, and the name would then be empty.
        QCOMPARE(
            QString::fromUtf8(doc.child("meta").child("samples_pack").attribute("name").value()),
            name);
        QCOMPARE(log.texts(), QStringList());
    } else {
        // Malformed, empty and missing files share this one warning, written exactly once.
        QCOMPARE(plainWarnings(log),
                 QStringList { "Couldn't import samples: bad xml scheme ( " + path + " )" });
    }
}

void tst_SamplesMeta::categories()
{
    QTemporaryDir sdk;
    QVERIFY(TestSupport::writeFile(sdk.filePath(QStringLiteral("meta/pack.sample")), Metadata));
    pugi::xml_document doc;
    QVERIFY(App::SamplesPack::Private::loadSamplesXml(
        sdk.filePath(QStringLiteral("meta/pack.sample")), doc));
    // Owns the models made below. It is declared before the tester and therefore destroyed after
    // it, so the tester is gone by the time the models are deleted.
    QObject parent;

    CategoryModel* model = readCategories(doc.child("meta").child("samples_pack"), sdk.path(),
                                          QStringLiteral("Demo Pack"), &parent);

    QVERIFY(model);
    // Checks the model's structure at once, and again whenever the model signals a change.
    QAbstractItemModelTester tester(model, QtTestReport);
    // QAbstractItemModel declares its own parent() for indexes, which hides the one of QObject;
    // the qualified call gets the owner.
    QCOMPARE(model->QObject::parent(), &parent);
    QCOMPARE(model->rowCount(), 3);
    const QStringList ids { "basics", "render", "empty" };
    const QStringList names { "Basics", "Rendering", "Nothing yet" };
    // Image paths are taken relative to the SDK folder and tidied:
    // samples/../samples/images/render.png becomes samples/images/render.png. A category without
    // an img attribute gets the SDK folder itself.
    const QStringList images { sdk.filePath(QStringLiteral("samples/images/basics.png")),
                               sdk.filePath(QStringLiteral("samples/images/render.png")),
                               sdk.path() };
    // The third category has no samples but still holds a model, one with zero rows instead of a
    // null pointer. s3 is absent from the first list because "Basics" is not "basics".
    const QList<QStringList> sampleIds { { "s1", "s2" }, { "lights" }, {} };
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(CategoryModel::IdRole).toString(), ids.at(row));
        QCOMPARE(index.data(CategoryModel::NameRole).toString(), names.at(row));
        QCOMPARE(index.data(CategoryModel::ThumbnailRole).toUrl(),
                 QUrl::fromLocalFile(images.at(row)));
        auto* samples = index.data(CategoryModel::SamplesRole).value<QAbstractItemModel*>();
        QVERIFY(samples);
        QCOMPARE(samples->QObject::parent(), &parent);
        QStringList read;
        for (int i = 0; i < samples->rowCount(); ++i)
            read.append(samples->index(i, 0).data(SampleModel::IdRole).toString());
        QCOMPARE(read, sampleIds.at(row));
    }
}

void tst_SamplesMeta::samples_data()
{
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("docsLink");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("world");
    QTest::addColumn<QString>("runArgs");
    QTest::addColumn<QString>("editArgs");
    QTest::addColumn<bool>("hasSources");

    // Without a content element the path is built as data/, pack name, category id, sample id:
    // data/Demo Pack/basics/s1. The world is then the sample id plus .world inside that folder.
    // Entities in the description are decoded, so &lt;b&gt; arrives as a real tag.
    QTest::newRow("defaults from the pack, category and id")
        << "basics"
        << "s1"
        << "First"
        << "The <b>first</b> one"
        << "https://docs.example/s1" << QStringList { "start", "scene" }
        << "data/Demo Pack/basics/s1"
        << "data/Demo Pack/basics/s1/s1.world"
        << "-"
        << "-" << true;
    // Arguments are a dash followed by the element's text, so "video_app null" becomes "-video_app
    // null". With no text the dash stands alone, as in the other two rows.
    QTest::newRow("everything given")
        << "render"
        << "lights"
        << "Lights" << QString() << QString() << QStringList() << "data/custom/lights"
        << "data/custom/lights/night.world"
        << "-video_app null -extern_define LIGHTS"
        << "-console_command \"world_load night\"" << false;
    // A present but empty content element wins over the default; the world then is the file
    // name alone.
    QTest::newRow("empty content element")
        << "basics"
        << "s2"
        << "Second" << QString() << QString() << QStringList() << QString() << "s2.world"
        << "-"
        << "-" << true;
}

void tst_SamplesMeta::samples()
{
    QFETCH(QString, categoryId);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, desc);
    QFETCH(QString, docsLink);
    QFETCH(QStringList, tags);
    QFETCH(QString, content);
    QFETCH(QString, world);
    QFETCH(QString, runArgs);
    QFETCH(QString, editArgs);
    QFETCH(bool, hasSources);

    // Sources are looked for in the SDK: a folder for s1, a plain file for s2, none for lights.
    QTemporaryDir sdk;
    QVERIFY(QDir(sdk.path()).mkpath(QStringLiteral("source/basics/s1")));
    QVERIFY(TestSupport::writeFile(sdk.filePath(QStringLiteral("source/basics/s2")), "x"));
    // This folder lies below the sample's own content folder and must not count: for lights,
    // hasSources stays false because source/render/lights does not exist directly under the SDK.
    QVERIFY(QDir(sdk.path()).mkpath(QStringLiteral("data/custom/lights/source/render/lights")));
    pugi::xml_document doc;
    QVERIFY(doc.load_string(Metadata));
    SampleModel model;
    // Attached while the model is still empty, so the tester also watches the rows being inserted
    // by readSamples().
    QAbstractItemModelTester tester(&model, QtTestReport);

    readSamples(doc.child("meta").child("samples_pack").child("samples"), sdk.path(),
                QStringLiteral("Demo Pack"), categoryId, &model);

    // The row is searched by id, as its position depends on the category. If the id is missing,
    // row stays -1 and the check after the loop stops the test before an index is used.
    int row = -1;
    for (int i = 0; i < model.rowCount(); ++i) {
        if (model.index(i, 0).data(SampleModel::IdRole).toString() == id)
            row = i;
    }
    QVERIFY(row >= 0);
    const QModelIndex index = model.index(row, 0);
    QCOMPARE(index.data(SampleModel::NameRole).toString(), name);
    QCOMPARE(index.data(SampleModel::DescRole).toString(), desc);
    QCOMPARE(index.data(SampleModel::DocsLinkRole).toString(), docsLink);
    QStringList readTags;
    // The iterable reads the variant it was made from: that variant must outlive the loop.
    const QVariant tagsValue = index.data(SampleModel::TagsRole);
    for (const QVariant& tag : tagsValue.value<QSequentialIterable>())
        readTags.append(tag.toString());
    QCOMPARE(readTags, tags);
    QCOMPARE(index.data(SampleModel::ContentRelativePathRole).toString(), content);
    QCOMPARE(index.data(SampleModel::DefaultWorldRole).toString(), world);
    QCOMPARE(index.data(SampleModel::RunArgsRole).toString(), runArgs);
    QCOMPARE(index.data(SampleModel::EditArgsRole).toString(), editArgs);
    QCOMPARE(index.data(SampleModel::HasSourcesRole).toBool(), hasSources);
}

// Only samples whose category id matches exactly are read, in document order; a file without
// the pack element still gives a category model, empty.
void tst_SamplesMeta::packWithoutElements()
{
    pugi::xml_document doc;
    QVERIFY(doc.load_string(Metadata));
    // A pugi node is only a handle into its document, so doc must live as long as samples is in
    // use.
    const pugi::xml_node samples = doc.child("meta").child("samples_pack").child("samples");
    QTemporaryDir sdk;

    SampleModel basics;
    readSamples(samples, sdk.path(), QStringLiteral("Demo Pack"), QStringLiteral("basics"),
                &basics);
    // Two, not three: s3 has the category id "Basics" and does not match.
    QCOMPARE(basics.rowCount(), 2);
    SampleModel missing;
    readSamples(samples, sdk.path(), QStringLiteral("Demo Pack"), QStringLiteral("missing"),
                &missing);
    // readSamples() does not ask whether the category is listed in the pack. The orphan sample is
    // found by its category id alone.
    QCOMPARE(missing.rowCount(), 1);
    SampleModel none;
    readSamples(samples, sdk.path(), QStringLiteral("Demo Pack"), QStringLiteral("other"), &none);
    QCOMPARE(none.rowCount(), 0);

    pugi::xml_document bare;
    // The root is not meta, so child("meta") gives an empty node and the next child() does too.
    // readCategories() is thus handed an empty node and must cope with it.
    QVERIFY(bare.load_string("<other/>"));
    QObject parent;
    CategoryModel* model
        = readCategories(bare.child("meta").child("samples_pack"), sdk.path(), QString(), &parent);
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->QObject::parent(), &parent);
}

// One pack of 10 categories with 10 samples each, half of them with sources in the SDK: what a
// sign-in reads for every pack of every installed SDK.
void tst_SamplesMeta::readLargePack()
{
    QTemporaryDir sdk;
    QByteArray xml = "<meta><samples_pack name=\"Big\"><version>2.18.1</version><categories>";
    // Collected apart from the categories in the same pair of loops and joined afterwards, since
    // the samples element follows the closed categories element.
    QByteArray samples = "<samples>";
    for (int c = 0; c < 10; ++c) {
        const QByteArray category = "c" + QByteArray::number(c);
        xml += "<category id=\"" + category + "\" name=\"Category\" img=\"images/" + category
            + ".png\"/>";
        for (int s = 0; s < 10; ++s) {
            // The ids s0 to s9 repeat in each category, so a sample is told apart by category and
            // id together, as in source/c0/s0 and source/c1/s0.
            const QByteArray id = "s" + QByteArray::number(s);
            samples += "<sample id=\"" + id + "\" title=\"Sample\" category_id=\"" + category
                + "\"><sdk_desc>Does a thing</sdk_desc><tags><tag>a</tag><tag>b</tag></tags>"
                  "<exec>video_app null</exec></sample>";
            // Even numbers get a folder: 5 of 10 in each category, 50 in the whole pack.
            if (s % 2 == 0)
                QVERIFY(
                    QDir(sdk.path())
                        .mkpath(QStringLiteral("source/%1/%2")
                                    .arg(QString::fromLatin1(category), QString::fromLatin1(id))));
        }
    }
    xml += "</categories>" + samples + "</samples></samples_pack></meta>";
    const QString path = sdk.filePath(QStringLiteral("meta/big.sample"));
    QVERIFY(TestSupport::writeFile(path, xml));
    int read = 0;

    // The body may run many times. The counter is set back to 0 in each pass, so the check
    // afterwards sees the last pass and not a sum over them.
    QBENCHMARK
    {
        pugi::xml_document doc;
        QVERIFY(App::SamplesPack::Private::loadSamplesXml(path, doc));
        const std::unique_ptr<CategoryModel> model(readCategories(
            doc.child("meta").child("samples_pack"), sdk.path(), QStringLiteral("Big"), nullptr));
        read = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            read += model->index(row, 0)
                        .data(CategoryModel::SamplesRole)
                        .value<QAbstractItemModel*>()
                        ->rowCount();
    }
    // 10 categories with 10 samples each.
    QCOMPARE(read, 100);
}

void tst_SamplesMeta::renameFiles_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("oldPrefix");
    QTest::addColumn<QString>("newPrefix");
    QTest::addColumn<QStringList>("expected");

    // The tree: bin/samples_2_18_0_x64, bin/samples_2_18_0_x64.so, bin/Samples_2_18_0_x64,
    // bin/other, samples_2_18_0.cfg, samples_2_18_0_data/ (a folder) and .samples_2_18_0_hidden.
    const QString oldPrefix = QStringLiteral("samples_2_18_0");
    const QString newPrefix = QStringLiteral("Demo_2-18-0_brenna");
    // The starting tree, sorted the way treeEntries() lists it. Rows that must change nothing
    // expect it back as it is.
    const QStringList untouched { ".samples_2_18_0_hidden", "bin",
                                  "bin/Samples_2_18_0_x64", "bin/other",
                                  "bin/samples_2_18_0_x64", "bin/samples_2_18_0_x64.so",
                                  "samples_2_18_0.cfg",     "samples_2_18_0_data" };
    // Just the prefix is swapped and the rest of the name stays: samples_2_18_0_x64.so becomes
    // Demo_2-18-0_brenna_x64.so. The match minds case, so Samples_2_18_0_x64 is left alone, and so
    // is the file one level up.
    QTest::newRow("bin") << "bin" << oldPrefix << newPrefix
                         << QStringList {
                                ".samples_2_18_0_hidden",     "bin",
                                "bin/Demo_2-18-0_brenna_x64", "bin/Demo_2-18-0_brenna_x64.so",
                                "bin/Samples_2_18_0_x64",     "bin/other",
                                "samples_2_18_0.cfg",         "samples_2_18_0_data"
                            };
    // The dot names the top folder itself. Its .cfg file is renamed, while the folder with the
    // same prefix is not, and the files inside bin show that there is no descent into subfolders.
    QTest::newRow("files of the folder, not its folders")
        << "." << oldPrefix << newPrefix
        << QStringList { ".samples_2_18_0_hidden",
                         "Demo_2-18-0_brenna.cfg",
                         "bin",
                         "bin/Samples_2_18_0_x64",
                         "bin/other",
                         "bin/samples_2_18_0_x64",
                         "bin/samples_2_18_0_x64.so",
                         "samples_2_18_0_data" };
    // Each name starts with the empty string, so without a special case every file in bin would
    // gain the new prefix.
    QTest::newRow("empty old prefix") << "bin" << QString() << newPrefix << untouched;
    QTest::newRow("same prefix") << "bin" << oldPrefix << oldPrefix << untouched;
    // A missing folder is passed over in silence: the test expects an empty log here as well.
    QTest::newRow("missing folder") << "missing" << oldPrefix << newPrefix << untouched;
}

void tst_SamplesMeta::renameFiles()
{
    QFETCH(QString, folder);
    QFETCH(QString, oldPrefix);
    QFETCH(QString, newPrefix);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    // Each file holds its own original path as contents, which later tells which file ended up
    // under a new name.
    for (const char* name :
         { "bin/samples_2_18_0_x64", "bin/samples_2_18_0_x64.so", "bin/Samples_2_18_0_x64",
           "bin/other", "samples_2_18_0.cfg", ".samples_2_18_0_hidden" })
        QVERIFY(TestSupport::writeFile(dir.filePath(QString::fromLatin1(name)), name));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("samples_2_18_0_data")));
    LogCapture log;

    App::SamplesPack::Private::renameFiles(Fs::join(dir.path(), folder), oldPrefix, newPrefix);

    QCOMPARE(TestSupport::treeEntries(dir.path()), expected);
    QCOMPARE(log.texts(), QStringList());
    // The contents moved with their names.
    if (expected.contains(QStringLiteral("bin/Demo_2-18-0_brenna_x64")))
        QCOMPARE(
            TestSupport::fileContents(dir.filePath(QStringLiteral("bin/Demo_2-18-0_brenna_x64"))),
            QByteArray("bin/samples_2_18_0_x64"));
}

// A rename that fails is logged; the other files are still renamed, and nothing is lost.
void tst_SamplesMeta::failedRenamesGoOn()
{
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    // samples_1_x64 would become Pack_x64, which is already taken, while the target of
    // samples_1_x86 is free. One call thus meets both a failing and a working rename.
    for (const char* name : { "samples_1_x64", "samples_1_x86", "Pack_x64" })
        QVERIFY(TestSupport::writeFile(Fs::join(bin, QString::fromLatin1(name)), name));
    LogCapture log;

    App::SamplesPack::Private::renameFiles(bin, QStringLiteral("samples_1"),
                                           QStringLiteral("Pack"));

    QCOMPARE(TestSupport::treeEntries(bin),
             (QStringList { "Pack_x64", "Pack_x86", "samples_1_x64" }));
    // Still the contents of the original Pack_x64, so the failed rename did not overwrite its
    // target.
    QCOMPARE(TestSupport::fileContents(Fs::join(bin, QStringLiteral("Pack_x64"))),
             QByteArray("Pack_x64"));
    QCOMPARE(
        plainWarnings(log),
        QStringList { "Failed to rename file: " + Fs::join(bin, QStringLiteral("samples_1_x64"))
                      + " -> " + Fs::join(bin, QStringLiteral("Pack_x64")) });

    // A new prefix that is not a plain file name would move the file elsewhere: refused.
    log.clear();
    // samples_1_x64 is the one file left with the old prefix. Its target would be moved_x64 beside
    // bin, which is why the tree is now listed from the folder above.
    App::SamplesPack::Private::renameFiles(bin, QStringLiteral("samples_1"),
                                           QStringLiteral("../moved"));
    QCOMPARE(TestSupport::treeEntries(dir.path()),
             (QStringList { "bin", "bin/Pack_x64", "bin/Pack_x86", "bin/samples_1_x64" }));
    QCOMPARE(
        plainWarnings(log),
        QStringList { "Failed to rename file: " + Fs::join(bin, QStringLiteral("samples_1_x64"))
                      + " -> " + Fs::join(bin, QStringLiteral("../moved_x64")) });
}

void tst_SamplesMeta::renamesRefusedToAnUnprivilegedUser()
{
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    for (const char* name : { "samples_2_18_0_x64", "samples_2_18_0_x86" })
        QVERIFY(TestSupport::writeFile(Fs::join(bin, QString::fromLatin1(name)), name));
    // Comes after the files are written and before the rights are cut, so that the other user owns
    // the folder whose permissions are then tested.
    QVERIFY(TestSupport::giveTreeToUnprivilegedUser(dir.path()));
    // Renaming needs write permission on the folder, not on the file. Reading and entering stay
    // allowed, so the helper still finds the files and fails at the rename itself.
    QVERIFY(QFile::setPermissions(bin,
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // QTemporaryDir makes its folder accessible to the owner alone; others need to enter it to
    // reach bin.
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));

    QProcess process;
    // Starts this same program again. The work is done in another process because a test run as
    // root would not be stopped by folder permissions.
    TestSupport::startUnprivileged(process, QCoreApplication::applicationFilePath(),
                                   { QString::fromLatin1(RenameHelperSwitch), bin });
    QVERIFY(process.waitForFinished(30000));
    // Write permission comes back before the skip and the checks below, which can leave the
    // function early; without it the temporary folder could not be emptied on destruction.
    QFile::setPermissions(bin,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A crash or a non-zero code means the helper did not get as far as returning from the rename,
    // so nothing can be concluded about permissions.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        QSKIP("cannot run this test program as an unprivileged user");

    QCOMPARE(TestSupport::treeEntries(bin),
             (QStringList { "samples_2_18_0_x64", "samples_2_18_0_x86" }));
    // The helper has no log capture, so its warnings reach standard error. The lines are searched
    // for within the output, as other text may stand around them.
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    for (const char* name : { "x64", "x86" }) {
        const QString line = "Failed to rename file: "
            + Fs::join(bin, "samples_2_18_0_" + QString::fromLatin1(name)) + " -> "
            + Fs::join(bin, "Demo_2-18-0_brenna_" + QString::fromLatin1(name));
        QVERIFY2(errors.contains(line), qPrintable(errors));
    }
}

void tst_SamplesMeta::saveProjectFileReadsBack()
{
    Pr::Config config;
    config.name = QStringLiteral("Demo Pack_2-18-1_brenna");
    config.path = config.name;
    config.defaultWorld = QStringLiteral("Demo Pack");
    config.sdkId = "sdk_2.18.1_brenna";
    config.sdkName = QStringLiteral("Corvane SDK");
    config.sdkVersion = QStringLiteral("2.18.1");
    config.samplesPackId = "demo_pack_2.18.1_cross";
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.binType = Pr::BinType::Dev;
    config.precision = Pr::Precision::Double;
    config.aiDocs = true;
    // The project keeps none of the config's start settings.
    config.runSettings = Pr::RunSettings();
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("sdk_2.18.1_brenna");
    sdk.name = QStringLiteral("Corvane SDK");
    sdk.version = QStringLiteral("2.18.1");
    sdk.internalVersion = 57;
    sdk.edition = Pr::Edition::Brenna;
    sdk.type = Pr::SdkType::Bin;

    // The project is put together from two sources: the settings come from the config, the host
    // SDK from the second argument. The comparison with sdk covers its internal version and
    // edition too, which the config above is not given.
    const Pr::Project project = makeProject(config, sdk);
    QCOMPARE(project.settings.name, config.name);
    QCOMPARE(project.settings.defaultWorld, config.defaultWorld);
    QCOMPARE(project.settings.samplesPackId, config.samplesPackId);
    QCOMPARE(project.settings.api(), Pr::AppApi::Cpp_CMake);
    QCOMPARE(project.settings.precision, Pr::Precision::Double);
    QCOMPARE(project.hostSdk(), sdk);
    QVERIFY(!project.runSettings && !project.editSettings && !project.ideSettings);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Demo Pack_2-18-1_brenna.project"));
    LogCapture log;
    saveProjectFile(project, path);
    QCOMPARE(log.texts(), QStringList());

    const QByteArray bytes = TestSupport::fileContents(path);
    // A line break, four spaces and a quote occur in indented JSON but not in the compact form, so
    // this pins the readable layout.
    QVERIFY(bytes.contains("\n    \""));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const auto read = Pr::fromJson(document.object());
    QVERIFY(read.has_value());
    // Compares the settings as a whole, so a field that is written but not read back, or the
    // reverse, shows up here when its value differs from the default.
    QCOMPARE(read->settings, project.settings);
    QCOMPARE(read->hostSdk(), sdk);
    QVERIFY(!read->runSettings && !read->editSettings && !read->ideSettings);
    // Hidden files are listed too, so a temporary file left over from saving would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { "Demo Pack_2-18-1_brenna.project" });
}

void tst_SamplesMeta::saveProjectFileReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.project"));
    QVERIFY(TestSupport::writeFile(path, "old contents"));
    Pr::Config config;
    config.name = QStringLiteral("p");

    // Text left over from the old file would make the JSON invalid. The parsed object would then
    // be empty, and the name could not come back as "p".
    saveProjectFile(makeProject(config, Pr::Sdk()), path);

    const auto read
        = Pr::fromJson(QJsonDocument::fromJson(TestSupport::fileContents(path)).object());
    QVERIFY(read.has_value());
    QCOMPARE(read->settings.name, QStringLiteral("p"));
}

void tst_SamplesMeta::saveProjectFileIntoMissingFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/p.project"));
    LogCapture log;

    saveProjectFile(Pr::Project(), path);

    // The missing folder is not created. The save gives one warning and leaves nothing at the
    // path.
    QCOMPARE(plainWarnings(log), QStringList { "Couldn't open file for save: " + path });
    QVERIFY(!QFileInfo::exists(path));
}

void tst_SamplesMeta::saveProjectFileOnFullDisk()
{
    QTemporaryDir dir;
    const QString mount = dir.filePath(QStringLiteral("volume"));
    QVERIFY(QDir().mkpath(mount));
    // Declared after the temporary folder and so destroyed before it, which matters because the
    // volume sits inside that folder.
    TestSupport::TinyVolume volume(mount);
    if (!volume.isMounted())
        QSKIP("needs root to mount a tiny volume");
    // Fill the volume to the last byte.
    QFile filler(Fs::join(mount, QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block = TestSupport::randomBytes(4096, 7);
    // The flush is needed because QFile buffers: without it write() could report success for bytes
    // that never reached the volume. The loop ends at the first short write or failed flush.
    while (filler.write(block) == block.size() && filler.flush()) { }
    filler.close();
    const QString path = Fs::join(mount, QStringLiteral("p.project"));
    Pr::Config config;
    config.name = QStringLiteral("p");
    LogCapture log;

    saveProjectFile(makeProject(config, Pr::Sdk()), path);

    // The warning differs from the one for a file that can't be opened. No partly written project
    // file may remain under the final name.
    QCOMPARE(plainWarnings(log), QStringList { "Couldn't save file: " + path });
    QVERIFY(!QFileInfo::exists(path));
}

// Written by hand instead of by a Qt Test macro because the helper switch must be handled before
// the tests start. Otherwise the helper process would run the whole suite and launch itself again.
int main(int argc, char** argv)
{
    // More than two arguments are needed, as argv[1] is the switch and argv[2] the folder.
    if (argc > 2 && qstrcmp(argv[1], RenameHelperSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runRenameHelper(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    tst_SamplesMeta test;
    // qExec() returns the number of failed tests, so the exit code is 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_samplesmeta.moc"
