#include "catalogues.h"
#include "testsupport/catalogue.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/restclient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The documentation page's own behaviour; what every catalogue page does is in
// tst_cataloguepresenters.
using Setup = Catalogues::DocSetup;

class tst_DocPresenter : public Catalogues::Bench<Setup>
{
    Q_OBJECT

private slots:
    // The list is the catalogue, in its order; installed documentation it lacks is not listed.
    void catalogueOnly()
    {
        auto s = setup();
        QCOMPARE(s->install(QStringLiteral("1.9")), QByteArray("doc1.9"));
        QVERIFY(s->signIn());
        QCOMPARE(s->rows().size(), 3);
        QVERIFY(s->rows().contains(QStringLiteral("doc2.14.0:2.14.0")));
        QVERIFY(s->rows().contains(QStringLiteral("doc2.15.1:2.15.1")));
        QVERIFY(!s->rows().join(QLatin1Char(' ')).contains(QLatin1String("doc1.9")));
        QVERIFY(s->presenter.isInstalled(QByteArray("doc1.9")));

        // A failed answer empties the list.
        service().fault(QJsonObject { { "status", 503 }, { "paths", QJsonArray { "/docs" } } });
        QVERIFY(!TestSupport::waitFor(s->presenter.fetchDocs()));
        QCOMPARE(s->model()->rowCount(), 0);
        s->presenter.reset();
        QCOMPARE(s->model()->rowCount(), 0);
    }
};

QTEST_MAIN(tst_DocPresenter)
#include "tst_docpresenter.moc"
