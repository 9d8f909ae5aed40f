/*
 * Checks the tools presenter: which version of a tool gets the card, how installed tools replace
 * catalogue ones, and which installs are refused. Cases place tools by hand, sign in or set a
 * provider and fetch, then read the model's roles, the last message and the service's request log.
 * Faults set on the service, such as a 503 or a stall, bring about the failing and unfinished
 * states. They stay until the service is reset, which cleanup does after each case.
 */
#include "catalogues.h"
#include "testsupport/catalogue.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::ToolsPresenter;
using App::Private::ToolsModel;

namespace Ids = Catalogues::Ids;

namespace {

// Tool ids carry a prefix before the name, version and system: tool_, giant, 1.0, linux.
const QByteArray giant("tool_giant1.0linux");
// 1024 to the fourth power, one tebibyte. It serves as both the archive's and the unpacked size.
constexpr qulonglong giantBytes = 1099511627776ULL;

} // namespace

// The tools page's own behaviour; what every catalogue page does is in tst_cataloguepresenters.
using Setup = Catalogues::ToolSetup;

class tst_ToolsPresenter : public Catalogues::Bench<Setup>
{
    Q_OBJECT

private:
    // One tool no disk can hold.
    std::function<void(QJsonObject&)> fixtureEdit() const override
    {
        // Built on packer's entry; the name, title and both sizes are replaced, while the version
        // 1.0 in the id is not given here.
        return Catalogues::sizedEntry(
            QStringLiteral("tools"), Ids::packer, giant,
            QJsonObject { { "tool_name", "giant" }, { "title", "Giant" } }, giantBytes, giantBytes);
    }

private slots:
    // After each case the stand-in's own reset.
    void cleanup() { service().reset(); }

    // One card per tool name: the greater version, or of equal versions the later one; in
    // title order; documentation links only to web pages.
    void catalogueCards()
    {
        auto s = setup();
        // The string form looks the signal up at run time, so a renamed signal would show as a
        // failing count below and not as a compile error.
        QSignalSpy updated(s->model(), SIGNAL(updated()));
        QVERIFY(s->signIn());
        // Profiler 1.2 stands for 1.0 as well, and the cross build of the navmesh tool for its
        // Linux one.
        QCOMPARE(s->ids(),
                 (QByteArrayList { "tool_giant1.0linux", Ids::navmeshCross, Ids::profilerNew,
                                   Ids::packer }));
        QCOMPARE(s->role(Ids::profilerNew, ToolsModel::DocumentationUrlRole).toUrl(),
                 QUrl(QStringLiteral("https://example.com/docs/profiler")));
        QCOMPARE(s->role(Ids::navmeshCross, ToolsModel::DocumentationUrlRole).toUrl(), QUrl());
        QCOMPARE(s->role(Ids::profilerNew, ToolsModel::InstalledRole).toBool(), false);
        // While the tool is not installed, its card picture is read from the service itself.
        QCOMPARE(s->role(Ids::profilerNew, ToolsModel::CardImageRole).toUrl(),
                 QUrl(service().url().toString() + "/images/152x152/profiler_1_2.png"));
        // Only that the model announced a change matters; the number of signals is left open.
        QVERIFY(updated.count() > 0);

        s->presenter.reset();
        QCOMPARE(s->model()->rowCount(), 0);
        QCOMPARE(s->model()->property("empty").toBool(), true);
    }

    // Installed tools show before any answer, and alone after a failed one; the catalogue's
    // card picture is fetched into an installed tool's folder.
    void installedTools()
    {
        auto s = setup();
        FixtureSdk::ToolOptions options;
        options.name = QStringLiteral("profiler");
        options.version = QStringLiteral("1.0");
        options.title = QStringLiteral("Profiler");
        options.os = Utils::Linux;
        // The last part of this address gives the local picture its file name, profiler_1_0.png.
        options.cardImageAddress
            = QStringLiteral("http://127.0.0.1:1/images/152x152/profiler_1_0.png");
        QCOMPARE(s->installByHand(options), Ids::profilerOld);

        // The fault covers the list request only.
        service().fault(QJsonObject { { "status", 503 }, { "paths", QJsonArray { "/tools" } } });
        // Setting the provider is enough to fill the list with installed tools; no fetch has been
        // made yet.
        s->presenter.setProvider(new Pk::ToolProvider(catalogue_.rest()));
        QCOMPARE(s->ids(), QByteArrayList { Ids::profilerOld });
        QVERIFY(!TestSupport::waitFor(s->presenter.fetchTools()));
        QCOMPARE(s->ids(), QByteArrayList { Ids::profilerOld });

        // Lifts the 503, so the same provider can now fetch the list.
        service().reset();
        QVERIFY(TestSupport::waitFor(s->presenter.fetchTools()));
        // The installed version hides both catalogue versions of its name.
        QCOMPARE(s->ids(),
                 (QByteArrayList { "tool_giant1.0linux", Ids::navmeshCross, Ids::profilerOld,
                                   Ids::packer }));
        const QString folder = s->registry.find(Ids::profilerOld).path;
        const QString card = folder + QStringLiteral("/.meta/images/profiler_1_0.png");
        QCOMPARE(s->role(Ids::profilerOld, ToolsModel::CardImageRole).toUrl(),
                 QUrl::fromLocalFile(card));
        QCOMPARE(s->role(Ids::profilerOld, ToolsModel::InstalledRole).toBool(), true);
        // The role already names the local file, but the picture arrives on its own time, hence
        // the polling.
        QTRY_COMPARE_WITH_TIMEOUT(TestSupport::pictureSize(card), QSize(152, 152), 20000);
        // The picture is asked for once, although the list was rebuilt several times.
        QCOMPARE(requests(QStringLiteral("/images/152x152/profiler_1_0.png")), 1);
    }

    // An installed version hides the others and refuses their download; once it is uninstalled
    // the catalogue's greater version is offered again.
    void installedVersionRefusesAnother()
    {
        auto s = setup();
        FixtureSdk::ToolOptions options = Setup::profiler(QStringLiteral("Profiler"));
        // The version is part of the id, so this must be set before the install to get the id of
        // 1.2.
        options.version = QStringLiteral("1.2");
        options.cardImageAddress
            = QStringLiteral("http://127.0.0.1:1/images/152x152/profiler_1_2.png");
        QCOMPARE(s->installByHand(options), Ids::profilerNew);
        QVERIFY(s->signIn());

        service().reset();
        // A different id from the installed one; the refusal rests on the shared tool name.
        s->presenter.install(Ids::profilerOld);
        QCOMPARE(s->lastMessage(),
                 QStringLiteral("Tool install error: Profiler 1.2 is already installed. Uninstall "
                                "it to download another version."));
        QCOMPARE(requests(QStringLiteral("/downloadTool")), 0);

        s->presenter.uninstall(Ids::profilerNew);
        // The uninstall runs in the background. Registry and card are polled separately, as they
        // need not change at the same moment.
        QTRY_VERIFY_WITH_TIMEOUT(!s->registry.contains(Ids::profilerNew), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(s->role(Ids::profilerNew, ToolsModel::InstalledRole).toBool(),
                                  false, 20000);
        // Version 1.2 is still listed, now from the catalogue, and 1.0 stays hidden behind it.
        QCOMPARE(s->ids(),
                 (QByteArrayList { "tool_giant1.0linux", Ids::navmeshCross, Ids::profilerNew,
                                   Ids::packer }));
    }

    // Each refusal leaves one message, except for an unknown id, which is ignored without a word.
    void refusals()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        // Archive and unpacked size as they are: 2 TiB.
        s->presenter.install(giant);
        // 1024 Gb + 1024 Gb = 2048 Gb. Demos ask for a tenth more than the sum; tools do not.
        QCOMPARE(s->lastMessage(),
                 QStringLiteral("Tool install error: Required at least 2048.0 Gb of free space."));

        // The stall keeps the first download unfinished, so the tool is still blocked when its
        // other build is asked for.
        service().fault(QJsonObject { { "stall", true } });
        s->presenter.install(Ids::navmeshCross);
        QCOMPARE(s->role(Ids::navmeshCross, ToolsModel::BlockedRole).toBool(), true);
        s->presenter.install(Ids::navmeshLinux);
        QCOMPARE(s->lastMessage(),
                 QStringLiteral("Tool install error: Another version of Navmesh Baker is already "
                                "being downloaded."));
        // One message for the giant and one for the second navmesh build; the stalled install
        // itself gave none.
        QCOMPARE(s->messages.count(), 2);

        // Not in the catalogue: nothing to download.
        s->presenter.install(QByteArray("tool_none1.0linux"));
        QCOMPARE(s->messages.count(), 2);
        s->presenter.reset();
    }

    // Calls that break a precondition are logged as soft asserts and otherwise have no effect: no
    // folder is opened, no message shown, and the provider stays.
    void softAsserts()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        // A tool that is in the registry without coming from the catalogue.
        FixtureSdk::ToolOptions options;
        options.name = QStringLiteral("local");
        options.os = Utils::Linux;
        const QByteArray local = s->installByHand(options);
        QVERIFY(!local.isEmpty());

        // Capture starts after the preparations, so that only the four calls below are recorded.
        TestSupport::LogCapture log(&TestSupport::LogCapture::isSoftAssert);
        // The profiler is in the catalogue but not installed, which breaks what both uninstall and
        // openFolderById require.
        s->presenter.uninstall(Ids::profilerNew);
        s->presenter.openFolderById(Ids::profilerNew);
        // The opposite rule: install requires that the id is not in the registry yet.
        s->presenter.install(local);
        s->presenter.setProvider(nullptr);
        const QStringList asserts = log.softAsserts();
        QCOMPARE(asserts.size(), 4);
        // The asserts are matched by position, so the calls above and these checks must keep the
        // same order.
        QVERIFY(asserts.at(0).startsWith(QLatin1String("SOFT ASSERT: \"registry_.contains(id)\"")));
        QVERIFY(asserts.at(1).startsWith(QLatin1String("SOFT ASSERT: \"registry_.contains(id)\"")));
        QVERIFY(
            asserts.at(2).startsWith(QLatin1String("SOFT ASSERT: \"!registry_.contains(id)\"")));
        QVERIFY(asserts.at(3).startsWith(QLatin1String("SOFT ASSERT: \"provider\"")));
        QCOMPARE(catalogue_.urls.opened.size(), 0);
        QCOMPARE(s->messages.count(), 0);
        // The provider of the session is still there.
        QVERIFY(TestSupport::waitFor(s->presenter.fetchTools()));
    }
};

QTEST_MAIN(tst_ToolsPresenter)
#include "tst_toolspresenter.moc"
