/*
 * Checks that an error held through a pointer to its base payload keeps its concrete type and
 * fields when cloned. run() returns one of two payloads inside a tl::expected, and the test clones
 * each, then reads the copy through type() and a dynamic_cast.
 */
#include "base/errorpayload.h"

#include <QtTest>

#include <tl/expected.hpp>

namespace {

enum class RunError { NotFound = 1, Crashed = 2 };

using Payload = Base::ErrorPayload<RunError>;

// The template arguments tie the struct to its base and to one enum value, which type() reports
// without a member here.
struct NotFound : Base::TaggedPayload<Payload, NotFound, RunError::NotFound>
{
    QString path;
};

struct Crashed : Base::TaggedPayload<Payload, Crashed, RunError::Crashed>
{
    int exitCode = 0;
    QStringList output;
};

// Fails on both paths; the flag picks which payload the unique_ptr owns.
tl::expected<int, std::unique_ptr<Payload>> run(bool crash)
{
    if (crash) {
        auto error = std::make_unique<Crashed>();
        error->exitCode = 3;
        error->output = QStringList({ QStringLiteral("boom") });
        return tl::make_unexpected(std::move(error));
    }
    auto error = std::make_unique<NotFound>();
    error->path = QStringLiteral("/nowhere/engine");
    return tl::make_unexpected(std::move(error));
}

} // namespace

class tst_ErrorPayload : public QObject
{
    Q_OBJECT

private slots:
    void typeAndCloneKeepTheConcretePayload();
};

void tst_ErrorPayload::typeAndCloneKeepTheConcretePayload()
{
    const auto notFound = run(false);
    QVERIFY(!notFound);
    QCOMPARE(notFound.error()->type(), RunError::NotFound);
    const std::unique_ptr<Payload> copy = notFound.error()->clone();
    QCOMPARE(copy->type(), RunError::NotFound);
    // A clone that copied just the base part would make this cast return null.
    auto* concrete = dynamic_cast<NotFound*>(copy.get());
    QVERIFY2(concrete, "clone lost the concrete type");
    QCOMPARE(concrete->path, QStringLiteral("/nowhere/engine"));
    // The copy must be a separate object, since both owners will delete theirs.
    QVERIFY(copy.get() != notFound.error().get());

    const auto crashed = run(true);
    const std::unique_ptr<Payload> crashCopy = crashed.error()->clone();
    QCOMPARE(crashCopy->type(), RunError::Crashed);
    auto* crash = dynamic_cast<Crashed*>(crashCopy.get());
    QVERIFY(crash);
    QCOMPARE(crash->exitCode, 3);
    QCOMPARE(crash->output, QStringList({ QStringLiteral("boom") }));
}

QTEST_GUILESS_MAIN(tst_ErrorPayload)
#include "tst_errorpayload.moc"
