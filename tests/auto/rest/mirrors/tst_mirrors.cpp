/*
 * Checks how mirror lists are read from XML, at three levels: parsing a document already in
 * memory, reading a file with an error text for each way it can fail, and a reader that reports
 * the failure and lets the program choose its exit code. The last level is tested from outside: a
 * test starts this same executable with a special argument, main() then acts as the small reader
 * program, and the test inspects its exit state and error output. Files are written to temporary
 * directories and must be closed before they are read.
 */
#include "rest/apimirror.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <pugixml.hpp>

#include <cstring>

class tst_Mirrors : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // Each mirror is flattened to one string, so a failed comparison shows id, name and hosts
        // together; a mirror without hosts ends in a bare "|".
        QTest::addColumn<QStringList>("expected"); // "id|name|host host ..."

        QTest::newRow("no api element gives no mirrors")
            << QByteArray("<config><other/></config>") << QStringList();
        // The second mirror's element is called m2: the element name does not matter, its
        // attributes do.
        QTest::newRow("mirrors in file order with hosts in order")
            << QByteArray("<config><api>"
                          "<mirror id='local' name='Local'><host>http://127.0.0.1:1</host>"
                          "<host>http://127.0.0.1:2/base</host></mirror>"
                          "<m2 id='eu' name='Europe'><host>https://eu.example</host></m2>"
                          "</api></config>")
            << QStringList { QStringLiteral(
                                 "local|Local|http://127.0.0.1:1 http://127.0.0.1:2/base"),
                             QStringLiteral("eu|Europe|https://eu.example") };
        // Both an empty name and a missing id drop the mirror, so only b remains of the three.
        QTest::newRow("mirror without name is skipped, without hosts is kept")
            << QByteArray("<c><api><mirror id='a' name=''><host>http://a</host></mirror>"
                          "<mirror id='b' name='B'/><mirror name='C'/></api></c>")
            << QStringList { QStringLiteral("b|B|") };
        // The unclosed bracket makes the second URL invalid. Only that host is lost; the mirror
        // keeps the other two.
        QTest::newRow("invalid host skipped, others kept in order")
            << QByteArray("<c><api><mirror id='x' name='X'><host>http://one</host>"
                          "<host>http://[bad</host><host>http://three</host></mirror></api></c>")
            << QStringList { QStringLiteral("x|X|http://one http://three") };
        QTest::newRow("mirror with a host that is not http or https is skipped")
            << QByteArray("<c><api><mirror id='f' name='F'><host>http://a</host>"
                          "<host>file:///etc/passwd</host></mirror>"
                          "<mirror id='s' name='S'><host>HTTPS://s.example</host></mirror>"
                          "<mirror id='g' name='G'><host>gopher://g</host></mirror></api></c>")
            << QStringList { QStringLiteral("s|S|https://s.example") };
        QTest::newRow("only the first api element counts")
            << QByteArray("<c><api><mirror id='1' name='One'/></api>"
                          "<api><mirror id='2' name='Two'/></api></c>")
            << QStringList { QStringLiteral("1|One|") };
        QTest::newRow("texts are UTF-8")
            << QByteArray("<c><api><mirror id='ru' name='\xd0\x9c\xd0\xb8\xd1\x80'/></api></c>")
            << QStringList { QStringLiteral("ru|") + QString::fromUtf8("\xd0\x9c\xd0\xb8\xd1\x80")
                             + QStringLiteral("|") };
    }

    void parse()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, expected);
        pugi::xml_document document;
        QVERIFY(document.load_string(xml.constData()));
        // The result is either a list or an error, so it is tested for success before it is
        // dereferenced.
        const auto mirrors = Rest::parseApiMirrors(document);
        QVERIFY(mirrors);
        QStringList actual;
        for (const Rest::ApiMirror& mirror : *mirrors) {
            QStringList hosts;
            for (const QUrl& host : mirror.hosts)
                hosts.append(host.toString());
            actual.append(mirror.id + QLatin1Char('|') + mirror.name + QLatin1Char('|')
                          + hosts.join(QLatin1Char(' ')));
        }
        QCOMPARE(actual, expected);
    }

    // A document without mirrors parses successfully to an empty list. It becomes an error only in
    // readApiMirrors, which answers "No usable mirror".
    void emptyDocumentGivesAnEmptyListAndNullNodeNothing()
    {
        const pugi::xml_document document;
        const auto mirrors = Rest::parseApiMirrors(document);
        QVERIFY(mirrors);
        QVERIFY(mirrors->isEmpty());
        QVERIFY(!Rest::parseApiMirror(pugi::xml_node()));
    }

    // The first two descriptions are the texts pugixml gives for its own load errors; "No usable
    // mirror" covers files that load but leave nothing to connect to.
    void unreadableFileGivesTheStopText_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("description");
        QTest::newRow("missing file") << QByteArray() << QStringLiteral("File was not found");
        QTest::newRow("not well-formed")
            << QByteArray("<config><api></config>") << QStringLiteral("Start-end tags mismatch");
        QTest::newRow("no mirror")
            << QByteArray("<config><api/></config>") << QStringLiteral("No usable mirror");
        // The parser keeps a mirror without hosts, yet a file holding nothing else is still
        // refused.
        QTest::newRow("no mirror with a host")
            << QByteArray("<config><api><mirror id='a' name='A'/></api></config>")
            << QStringLiteral("No usable mirror");
        QTest::newRow("only a mirror that is not http or https")
            << QByteArray("<config><api><mirror id='a' name='A'><host>ftp://a</host></mirror>"
                          "</api></config>")
            << QStringLiteral("No usable mirror");
    }

    void unreadableFileGivesTheStopText()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, description);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quillane.xml"));
        // The QFile lives only in this block, so its destructor has flushed and closed the file
        // before it is read below.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const auto mirrors = Rest::readApiMirrors(path);
        QVERIFY(!mirrors);
        // Both texts go into one arg() call, so a percent sign inside the path is not taken for a
        // placeholder.
        QCOMPARE(
            mirrors.error(),
            QStringLiteral("Error: Config file reading error (%1): %2").arg(path, description));
    }

    void readableFileGivesItsMirrors()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quillane.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version='1.0'?><q><api><local id='local' name='Local'>"
                   "<host>http://127.0.0.1:8765</host></local></api></q>");
        // QFile buffers its writes; without this close the reader could find the file still empty.
        file.close();
        const auto mirrors = Rest::readApiMirrors(path);
        QVERIFY(mirrors);
        QCOMPARE(mirrors->size(), 1);
        QCOMPARE(mirrors->at(0).hosts.value(0), QUrl(QStringLiteral("http://127.0.0.1:8765")));
    }

    // The reader runs in a child process because its effect on the whole program, its exit and its
    // error output, is what is tested.
    void brokenFileStopsTheProgram()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<q><api>");
        file.close();
        QProcess child;
        // This starts the test executable itself; exactly these two arguments lead main() into its
        // reader branch instead of the tests.
        child.start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--read-mirrors"), path });
        QVERIFY(child.waitForFinished(30000));
        // Either a crash or a non-zero exit code counts as stopping here.
        // brokenFileIsReportedWithoutAbort narrows that to a normal exit with code 1.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
                 "the program went on without a mirror list");
        QVERIFY2(child.readAllStandardError().contains(
                     QStringLiteral("Error: Config file reading error (%1): ").arg(path).toUtf8()),
                 "the stop text was not logged");
    }

    void brokenFileIsReportedWithoutAbort_data()
    {
        // An empty file is a case of its own here, so a missing file needs the "-" marker, unlike
        // in unreadableFileGivesTheStopText_data, where empty content means no file.
        QTest::addColumn<QByteArray>("content"); // "-": no file at all
        QTest::newRow("missing") << QByteArray("-");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not well-formed") << QByteArray("<q><api>");
        QTest::newRow("no usable mirror")
            << QByteArray("<q><api><m id='a' name='A'><host>file:///x</host></m></api></q>");
    }

    void brokenFileIsReportedWithoutAbort()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.xml"));
        if (content != "-") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--read-mirrors"), path });
        QVERIFY(child.waitForFinished(30000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the reader aborted the program");
        QCOMPARE(child.exitCode(), 1);
        // Reading drains the child's error channel, so the bytes are kept for both the check and
        // the failure message.
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(errors.contains(
                     QStringLiteral("Error: Config file reading error (%1): ").arg(path).toUtf8()),
                 errors.constData());
    }

    void nonWebMirrorIsNamedInAWarning()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quillane.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<q><api><m id='odd' name='Odd one'><host>ftp://x</host></m>"
                   "<m id='ok' name='Ok'><host>http://127.0.0.1:1</host></m></api></q>");
        file.close();
        // The expected warning has to be registered before the call that emits it. Qt Test fails
        // the test if the message never comes, so this line is itself the check.
        QTest::ignoreMessage(QtWarningMsg,
                             "Skipped mirror \"odd\" (Odd one): host ftp://x is not http or https");
        const auto mirrors = Rest::readApiMirrors(path);
        QVERIFY(mirrors);
        QCOMPARE(mirrors->size(), 1);
        QCOMPARE(mirrors->at(0).id, QStringLiteral("ok"));
    }
};

// A hand-written main takes the place of the QTEST macros because the reader argument must be
// caught before Qt Test parses the command line and rejects it as unknown.
int main(int argc, char** argv)
{
    // The child of brokenFileStopsTheProgram.
    if (argc == 3 && std::strcmp(argv[1], "--read-mirrors") == 0) {
        QCoreApplication app(argc, argv);
        // The exit code carries the result to the parent test: 0 for a list, 1 for a reported
        // failure.
        return Rest::readApiMirrorsOrReport(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    // The application object must exist before the tests run, since they ask it for the path of
    // this executable and use QProcess.
    QCoreApplication app(argc, argv);
    tst_Mirrors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mirrors.moc"
