#include "app/dev/LogModel.h"
#include "app/dev/LogSortFilterModel.h"
#include "app/dev/Logger.h"
#include "network/inetworkservice.h"
#include "network/logging.h"
#include "network/networkservice.h"
#include "qmltypes.h"
#include "rest/restserviceoffline.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "testsupport/files.h"

#include <memory>

namespace {

// One line of the log: "[2026-12-16 9:37:32.013 UTC] (info) <Quillane> text".
const QRegularExpression linePattern(QStringLiteral(
    R"(^\[\d{4}-\d{2}-\d{2} \d{1,2}:\d{2}:\d{2}\.\d{3} \S+\] \((debug|info|warning|critical|fatal)\) (<[^<>]+> )?(.*)$)"));

using TestSupport::readLines;

// The lines without their time stamps, as "(type) <category> text".
QStringList untimed(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines) {
        const int end = line.indexOf(QLatin1String("] "));
        result.append(end < 0 ? line : line.mid(end + 2));
    }
    return result;
}

void writeFile(const QString& path, const QByteArray& data, const QDateTime& time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    // Written out first: a later flush would stamp the file with the current time again.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

Q_LOGGING_CATEGORY(lcTestNet, "Net")

} // namespace

class tst_Logger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startLines();
    void lineFormat();
    void rotation();
    void fileIsPrivate();
    void unopenableFileStillLogs();
    void serviceLines_data();
    void serviceLines();
    void restErrorLines();
    void modelRowsAndFilter();
    void logView();

private:
    QTemporaryDir dir_;
};

void tst_Logger::initTestCase()
{
    QVERIFY(dir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Logger::startLines()
{
    const QString folder = dir_.filePath(QStringLiteral("start/nested"));
    QString path;
    {
        App::Dev::Logger logger(folder);
        path = logger.filePath();
        QVERIFY(logger.isFileOpen());
    }
    QCOMPARE(path, folder + QStringLiteral("/quillane_0.log"));
    const QStringList lines = readLines(path);
    QVERIFY(lines.size() >= 3);
    for (const QString& line : lines.mid(0, 3))
        QVERIFY2(linePattern.match(line).hasMatch(), qPrintable(line));
    QCOMPARE(untimed(lines.mid(0, 3)),
             (QStringList { "(info) <Quillane> Corvane SdkQuillane version: 2.1.5 , build: 12848",
                            "(info) <Quillane> Latest supported SDK version: 2.22.0.2",
                            "(info) <Quillane> Log filepath: " + path }));
}

void tst_Logger::lineFormat()
{
    const QString folder = dir_.filePath(QStringLiteral("format"));
    QString path;
    {
        App::Dev::Logger logger(folder);
        path = logger.filePath();
        qInfo("plain message");
        qCInfo(lcTestNet, "network message");
        qCWarning(lcTestNet) << "warned";
        qCritical("ü and 中文 stay UTF-8");
    }
    const QStringList lines = readLines(path);
    for (const QString& line : lines)
        QVERIFY2(linePattern.match(line).hasMatch(), qPrintable(line));
    const QStringList texts = untimed(lines);
    QVERIFY2(texts.contains("(info) plain message"), qPrintable(texts.join('\n')));
    QVERIFY(texts.contains("(info) <Net> network message"));
    QVERIFY(texts.contains("(warning) <Net> warned"));
    QVERIFY(texts.contains(QString::fromUtf8("(critical) ü and 中文 stay UTF-8")));
}

void tst_Logger::rotation()
{
    const QString folder = dir_.filePath(QStringLiteral("rotation"));
    QVERIFY(QDir().mkpath(folder));
    const QDateTime now = QDateTime::currentDateTime();
    writeFile(folder + "/quillane_0.log", "run 3\n", now.addSecs(-10));
    writeFile(folder + "/quillane_1.log", "run 2\n", now.addSecs(-20));
    writeFile(folder + "/quillane_2.log", "run 1\n", now.addSecs(-30));
    writeFile(folder + "/other.log", "not ours\n", now.addSecs(-40));

    {
        App::Dev::Logger logger(folder);
        qInfo("run 4");
    }

    QCOMPARE(QDir(folder).entryList({ "*.log" }, QDir::Files, QDir::Name),
             (QStringList { "other.log", "quillane_0.log", "quillane_1.log", "quillane_2.log" }));
    QVERIFY(untimed(readLines(folder + "/quillane_0.log")).contains("(info) run 4"));
    QCOMPARE(readLines(folder + "/quillane_1.log"), QStringList { "run 3" });
    QCOMPARE(readLines(folder + "/quillane_2.log"), QStringList { "run 2" });
}

void tst_Logger::fileIsPrivate()
{
    const QString folder = dir_.filePath(QStringLiteral("private"));
    QVERIFY(QDir().mkpath(folder));
    // A left-over file of this run's name must not keep wider rights either.
    QFile old(folder + "/quillane_0.log");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                               | QFileDevice::ReadOther | QFileDevice::ReadGroup));
    QVERIFY(QFile::rename(folder + "/quillane_0.log", folder + "/quillane_9.log"));

    App::Dev::Logger logger(folder);
    const QFileDevice::Permissions permissions = QFile(logger.filePath()).permissions();
    QCOMPARE(permissions
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                    | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(permissions.testFlag(QFileDevice::ReadOwner));
    QVERIFY(permissions.testFlag(QFileDevice::WriteOwner));
}

void tst_Logger::unopenableFileStillLogs()
{
    const QString folder = dir_.filePath(QStringLiteral("blocked"));
    // A folder where the file should be: opening fails, the program goes on.
    QVERIFY(QDir().mkpath(folder + "/quillane_0.log"));
    App::Dev::Logger logger(folder);
    QVERIFY(!logger.isFileOpen());
    qInfo("only on the error stream");
    QVERIFY(QFileInfo(folder + "/quillane_0.log").isDir());
}

void tst_Logger::serviceLines_data()
{
    QTest::addColumn<QString>("expected");

    QTest::newRow("request") << "(info) <Net> Sending request id: %1, method: POST, url: "
                                "https://api.example.test/v1/login?lang=en";
    QTest::newRow("finished ok") << "(info) <Net> Request finished id: %1, Ok";
    QTest::newRow("finished with error")
        << "(info) <Net> Request finished id: %1, error: 5, errorString: Host unreachable";
    QTest::newRow("redirect")
        << "(info) <Net> Request redirected id: 77, location: https://cdn.example.test/a.zip";
}

void tst_Logger::serviceLines()
{
    QFETCH(QString, expected);
    const QString folder = dir_.filePath(QStringLiteral("service-%1").arg(QTest::currentDataTag()));
    QString path;
    Net::Request request(
        QUrl(QStringLiteral("https://user:secret@api.example.test/v1/login?lang=en")));
    {
        App::Dev::Logger logger(folder);
        path = logger.filePath();
        Net::NetworkService network(nullptr);
        Net::DownloadService downloads(nullptr);
        logger.attach(&network);
        logger.attach(&downloads);
        const QByteArray tag = QTest::currentDataTag();
        if (tag == "request")
            emit network.started(request, Net::POST);
        else if (tag == "finished ok")
            emit network.finished(Net::Response(request.id(), {}, {}, 200, 0));
        else if (tag == "finished with error")
            emit network.finished(
                Net::Response(request.id(), {}, QStringLiteral("Host unreachable"), 0, 5));
        else
            emit downloads.redirected(
                77, QUrl(QStringLiteral("https://name:pw@cdn.example.test/a.zip")));
    }
    const QStringList texts = untimed(readLines(path));
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(request.id());
    QVERIFY2(texts.contains(expected), qPrintable(texts.join('\n')));
    for (const QString& text : texts)
        QVERIFY2(!text.contains("secret") && !text.contains(":pw@"), "credentials reached the log");
}

void tst_Logger::restErrorLines()
{
    const QString folder = dir_.filePath(QStringLiteral("rest"));
    QString path;
    {
        App::Dev::Logger logger(folder);
        path = logger.filePath();
        Rest::RestServiceOffline rest;
        logger.attach(&rest);
        emit rest.error(Rest::Error(1008, QStringLiteral("Wrong login")));
    }
    QVERIFY(untimed(readLines(path))
                .contains("(info) <Rest> Rest error code: 1008, message: Wrong login"));
}

void tst_Logger::modelRowsAndFilter()
{
    App::Dev::Logger logger(dir_.filePath(QStringLiteral("model")));
    auto* model = logger.logModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The start lines arrive as rows too.
    QVERIFY(QTest::qWaitFor([&] { return model->rowCount() == 3; }));
    logger.clear();

    qDebug("Debug line");
    qInfo("Info LINE");
    qWarning("Warning line");
    qCritical("Critical line");
    QVERIFY(QTest::qWaitFor([&] { return model->rowCount() == 4; }));
    const QModelIndex first = model->index(0, 0);
    QCOMPARE(first.data().toString(), QStringLiteral("Debug line"));
    QCOMPARE(first.data(App::Dev::LogModel::SeverityRole).toInt(), int(App::Dev::LogModel::Debug));
    QVERIFY(first.data(App::Dev::LogModel::DateTimeRole).toDateTime().isValid());
    QVERIFY(first.data(Qt::BackgroundRole).value<QColor>().isValid());
    QCOMPARE(model->roleNames().value(Qt::BackgroundRole), QByteArray("backgroundColor"));
    QCOMPARE(model->roleNames().value(Qt::ForegroundRole), QByteArray("textColor"));
    QCOMPARE(model->roleNames().value(257), QByteArray("dateTime"));
    QCOMPARE(model->roleNames().value(258), QByteArray("severity"));

    App::Dev::LogSortFilterModel filter;
    filter.setSourceModel(model);
    QCOMPARE(filter.rowCount(), 4);
    filter.setSeverityMask(6);
    QCOMPARE(filter.rowCount(), 2);
    QCOMPARE(filter.index(0, 0).data().toString(), QStringLiteral("Info LINE"));
    QCOMPARE(filter.index(1, 0).data().toString(), QStringLiteral("Warning line"));
    filter.setSeverityMask(-1);
    filter.setSearchString(QStringLiteral("LINE"));
    QCOMPARE(filter.rowCount(), 4);
    filter.setSearchString(QStringLiteral("info line"));
    QCOMPARE(filter.rowCount(), 1);

    logger.clear();
    QCOMPARE(model->rowCount(), 0);
}

void tst_Logger::logView()
{
    Q_INIT_RESOURCE(log);
    App::Dev::Logger logger(dir_.filePath(QStringLiteral("view")));
    qmlRegisterSingletonInstance("com.corvane.dev", 1, 0, "Logger", &logger);
    App::registerQmlTypes();
    QVERIFY(QTest::qWaitFor([&] { return logger.logModel()->rowCount() == 3; }));
    logger.clear();
    qInfo("first row");
    qWarning("second row");

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(":/log"));
    QList<QQmlError> warnings;
    connect(&engine, &QQmlEngine::warnings, this,
            [&](const QList<QQmlError>& list) { warnings += list; });
    QQmlComponent component(&engine);
    component.setData("import com.corvane.log 1.0\nLogView { width: 800; height: 600 }", QUrl());
    std::unique_ptr<QObject> view(component.create());
    QVERIFY2(view, qPrintable(component.errorString()));
    QCOMPARE(view->property("implicitWidth").toReal(), 800.0);
    QVERIFY(QTest::qWaitFor([&] { return view->property("count").toInt() == 2; }));

    QMetaObject::invokeMethod(&logger, "clear");
    QVERIFY(QTest::qWaitFor([&] { return view->property("count").toInt() == 0; }));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
}

QTEST_MAIN(tst_Logger)
#include "tst_logger.moc"
