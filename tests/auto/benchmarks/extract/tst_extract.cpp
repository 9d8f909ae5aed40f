/*
 * Starts the extract benchmark as a child process with a --work path that is missing or is a plain
 * file, and checks that it exits with code 1, names that path on standard error and neither
 * creates nor removes anything there.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The benchmark started with a work folder it cannot use must stop before it writes anything.
class tst_BenchmarksExtract : public QObject
{
    Q_OBJECT

private slots:
    void unusableWorkFolderStops_data();
    void unusableWorkFolderStops();
};

void tst_BenchmarksExtract::unusableWorkFolderStops_data()
{
    QTest::addColumn<QString>("work"); // below the temporary folder
    QTest::addColumn<bool>("isFile");

    QTest::newRow("missing folder") << QStringLiteral("missing") << false;
    QTest::newRow("missing folder below a missing one")
        << QStringLiteral("missing/deeper") << false;
    QTest::newRow("a file, not a folder") << QStringLiteral("file") << true;
}

void tst_BenchmarksExtract::unusableWorkFolderStops()
{
    QFETCH(QString, work);
    QFETCH(bool, isFile);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString started = temp.filePath(QStringLiteral("started"));
    QVERIFY(QDir().mkpath(started + QStringLiteral("/sub")));
    QFile keep(started + QStringLiteral("/sub/keep"));
    QVERIFY(keep.open(QIODevice::WriteOnly) && keep.write("x") == 1);
    keep.close();
    const QString workPath = temp.filePath(work);
    // The block closes the file, so its byte is on disk before the benchmark looks at the path.
    if (isFile) {
        QFile file(workPath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    }

    QProcess bench;
    bench.setWorkingDirectory(started);
    bench.start(
        QStringLiteral(BENCH_EXTRACT),
        { QStringLiteral("--work"), workPath, QStringLiteral("--runs"), QStringLiteral("1") });
    // This is also false when the program could not be started, so a wrong BENCH_EXTRACT ends the
    // test here.
    QVERIFY2(bench.waitForFinished(60000), "the benchmark did not stop");
    const QByteArray out = bench.readAllStandardOutput();
    const QString err = QString::fromLocal8Bit(bench.readAllStandardError());

    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(bench.exitStatus(), QProcess::NormalExit);
    QCOMPARE(bench.exitCode(), 1);
    QVERIFY2(out.isEmpty(), "something was written to standard output");
    QVERIFY2(err.contains(QStringLiteral("cannot make a temporary folder in ") + workPath),
             qPrintable(err));
    // A recursive delete of the current folder would take this nested file with it.
    QVERIFY2(QFileInfo::exists(started + QStringLiteral("/sub/keep")),
             "the folder the benchmark was started in was removed");
    // For "missing/deeper" both checks expect false, so no folder may be created; for "file" both
    // expect true, so the file may not be replaced or deleted.
    QCOMPARE(QFileInfo(workPath).isFile(), isFile);
    QCOMPARE(QFileInfo::exists(workPath), isFile);
}

QTEST_GUILESS_MAIN(tst_BenchmarksExtract)

#include "tst_extract.moc"
