/*
 * Checks that SOFT_ASSERT logs one line and runs its action when the condition is false, and does
 * nothing when it is true. Small helpers each contain one assertion and report its line number,
 * from which expected() builds the exact text. A LogCapture made before each test function or data
 * row collects the messages.
 */
#include "base/future.h"
#include "base/softassert.h"
#include "testsupport/logcapture.h"

#include <QtTest>

// A macro inside a condition shows whether the text is taken before expansion: the log must say
// "count < LIMIT", not "count < 3".
#define LIMIT 3

namespace {

// Uses this file's own __FILE__, which matches because the helpers' assertions are in the same
// file.
QString expected(const char* condition, int line)
{
    return QStringLiteral("SOFT ASSERT: \"%1\" in file %2, line %3")
        .arg(QLatin1String(condition), QLatin1String(__FILE__), QString::number(line));
}

// The stored number is that of the next line, so the assertion must stay directly below the
// assignment.
QString nameOf(const QString& id, int* line)
{
    *line = __LINE__ + 1;
    SOFT_ASSERT(!id.isEmpty(), return {});
    return QStringLiteral("name-") + id;
}

int belowLimit(int count, int* line)
{
    *line = __LINE__ + 1;
    SOFT_ASSERT(count < LIMIT, return -1);
    return count;
}

bool quoted(const QString& text, int* line)
{
    *line = __LINE__ + 1;
    SOFT_ASSERT(text != QLatin1String("\"bad\""), return false);
    return true;
}

} // namespace

class tst_SoftAssert : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void logsOneLine_data();
    void logsOneLine();
    void passingCheckLogsNothing();
    void actionRunsInCallerScope();
    void valueOfUnsetFuture();

private:
    QVector<TestSupport::LogCapture::Line> captured() const { return capture_->lines(); }

    // Recreated for every row, so counts start at zero and no message carries over.
    std::unique_ptr<TestSupport::LogCapture> capture_;
};

void tst_SoftAssert::init()
{
    capture_ = std::make_unique<TestSupport::LogCapture>();
}

void tst_SoftAssert::cleanup()
{
    capture_.reset();
}

void tst_SoftAssert::logsOneLine_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("condition");
    QTest::newRow("neutral empty string") << 0 << QStringLiteral("!id.isEmpty()");
    QTest::newRow("macro in condition kept as written") << 1 << QStringLiteral("count < LIMIT");
    QTest::newRow("quotes in condition")
        << 2 << QStringLiteral("text != QLatin1String(\"\\\"bad\\\"\")");
}

void tst_SoftAssert::logsOneLine()
{
    QFETCH(int, which);
    QFETCH(QString, condition);

    int line = 0;
    if (which == 0)
        QCOMPARE(nameOf(QString(), &line), QString());
    else if (which == 1)
        QCOMPARE(belowLimit(5, &line), -1);
    else
        QCOMPARE(quoted(QStringLiteral("\"bad\""), &line), false);

    QCOMPARE(captured().size(), 1);
    const TestSupport::LogCapture::Line c = captured().first();
    QCOMPARE(c.type, QtDebugMsg);
    QCOMPARE(c.category, QStringLiteral("default"));
    // The line number was written by the helper that failed, so this also checks that the macro
    // reports its place of use.
    QCOMPARE(c.text, expected(condition.toLatin1().constData(), line));
    QVERIFY2(!c.text.contains(QLatin1Char('\n')), "the text must be one line");
    QVERIFY2(c.file.isNull() && c.line == 0 && c.function.isNull(),
             "the log context must carry no file, line or function");
}

void tst_SoftAssert::passingCheckLogsNothing()
{
    int line = 0;
    QCOMPARE(nameOf(QStringLiteral("a"), &line), QStringLiteral("name-a"));
    QCOMPARE(belowLimit(2, &line), 2);
    QVERIFY(captured().isEmpty());
}

void tst_SoftAssert::actionRunsInCallerScope()
{
    QList<int> kept;
    for (int i = 0; i < 5; ++i) {
        // The action must reach the caller's loop; a macro wrapped in a loop of its own would
        // swallow the continue. Values 1 and 3 fail, giving two log lines.
        SOFT_ASSERT(i % 2 == 0, continue);
        kept.append(i);
    }
    QCOMPARE(kept, QList<int>({ 0, 2, 4 }));
    QCOMPARE(captured().size(), 2);
}

void tst_SoftAssert::valueOfUnsetFuture()
{
    // Reading a future too early gives a neutral value and a log line, not garbage.
    auto future = std::make_shared<Base::Future<QString>>();
    QCOMPARE(future->value(), QString());
    QCOMPARE(captured().size(), 1);
    // The condition text comes from inside value(), so the file and line after it are left
    // unchecked.
    QVERIFY(captured().first().text.startsWith(QLatin1String("SOFT ASSERT: \"ready_\" in file ")));
}

QTEST_GUILESS_MAIN(tst_SoftAssert)
#include "tst_softassert.moc"
