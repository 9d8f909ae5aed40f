/*
 * Runs App::migrateConfigFile over settings files written by hand and checks the JSON left on disk
 * and the lines logged on the way. A case takes its own path from useFreshFile(), writes its bytes
 * there before a Cf::ConfigFile is constructed, migrates, and reads the file back once that object
 * is gone. initTestCase() has to move the home folder first, because the paths come from the
 * generic configuration location.
 */
#include "config/configfile.h"
#include "configmigration.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "<category> text" of every captured line.
QStringList described(const TestSupport::LogCapture& capture)
{
    QStringList lines;
    for (const TestSupport::LogCapture::Line& line : capture.lines())
        lines.append(QStringLiteral("<%1> %2").arg(line.category, line.text));
    return lines;
}

} // namespace

// The settings file as the program finds it at start, and as it must look afterwards.
class tst_Migration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void migrate_data();
    void migrate();
    void secondRunChangesNothing();

private:
    QString useFreshFile();
    static QJsonObject readJson(const QString& path);

    QTemporaryDir home_;
    int counter_ = 0;
};

void tst_Migration::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    // Had the redirect no effect, the cases would write into the real user's configuration folder.
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                .startsWith(home_.path()));
}

QString tst_Migration::useFreshFile()
{
    // QSettings keeps files by name for the whole process: every case gets its own.
    ++counter_;
    // The two names must lead to the path built below: with counter_ at 3 that is
    // corvane-3/quillane.json under the configuration folder.
    QCoreApplication::setOrganizationName(QStringLiteral("corvane-%1").arg(counter_));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/corvane-%1/quillane.json").arg(counter_);
    // Makes the folder but not the file, so a case can start with no file at all.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QJsonObject tst_Migration::readJson(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty object, the same as bytes that do not parse.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void tst_Migration::migrate_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QJsonArray>("projects");

    QTest::newRow("old projects group becomes a list in key order")
        << QByteArray(R"({"projects": {"a1": "/p/one/one.project", "b2": "/p/two/two.project"},
                          "ui": {"window": {"windowX": 10}}})")
        << QJsonArray { QJsonObject { { "id", "a1" }, { "filepath", "/p/one/one.project" } },
                        QJsonObject { { "id", "b2" }, { "filepath", "/p/two/two.project" } } };
    QTest::newRow("no projects at all")
        << QByteArray(R"({"session": {"mirror": "local"}})") << QJsonArray {};
    // Empty bytes make migrate() skip the write, so the migration starts without a file.
    QTest::newRow("fresh file") << QByteArray() << QJsonArray {};
    QTest::newRow("a value that is no text becomes an empty path")
        << QByteArray(R"({"projects": {"x": [1, 2]}})")
        << QJsonArray { QJsonObject { { "id", "x" }, { "filepath", "" } } };
}

void tst_Migration::migrate()
{
    QFETCH(QByteArray, before);
    QFETCH(QJsonArray, projects);

    const QString path = useFreshFile();
    if (!before.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }

    QStringList capturedLines;
    {
        Cf::ConfigFile config;
        {
            TestSupport::LogCapture capture;
            App::migrateConfigFile(&config);
            capturedLines = described(capture);
        }
        // The capture has ended by now, so nothing logged by the sync gets into capturedLines.
        config.sync();
    }

    const QJsonObject after = readJson(path);
    QCOMPARE(after.value("projects").toArray(), projects);
    // Expected in each row, also where there were no projects to convert.
    QCOMPARE(after.value("version").toInt(), 2);
    QVERIFY2(capturedLines.contains(QStringLiteral(
                 "<Quillane> Configuration file migration: migration completed successfully.")),
             qPrintable(capturedLines.join('\n')));
    // Other keys are left alone.
    const QJsonObject old = QJsonDocument::fromJson(before).object();
    // In the first row this compares "ui"; an empty file gives no keys and the loop does nothing.
    for (const QString& key : old.keys()) {
        if (key != QLatin1String("projects"))
            QCOMPARE(after.value(key), old.value(key));
    }
}

void tst_Migration::secondRunChangesNothing()
{
    const QString path = useFreshFile();
    {
        // The scope closes the file, and so flushes it, before the configuration opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"projects": {"a1": "/p/one/one.project"}})");
    }
    {
        Cf::ConfigFile config;
        App::migrateConfigFile(&config);
    }
    const QJsonObject first = readJson(path);

    QStringList capturedLines;
    {
        // The names are unchanged since useFreshFile(), so this object meets the file the first
        // run left.
        Cf::ConfigFile config;
        TestSupport::LogCapture capture;
        App::migrateConfigFile(&config);
        capturedLines = described(capture);
    }
    QCOMPARE(readJson(path), first);
    // The whole list is compared, so one more line in the second run fails; migrate() just looks
    // for its line among others.
    QCOMPARE(capturedLines,
             QStringList { "<Quillane> Configuration file has already migrated (version: 2)" });
}

QTEST_GUILESS_MAIN(tst_Migration)
#include "tst_migration.moc"
