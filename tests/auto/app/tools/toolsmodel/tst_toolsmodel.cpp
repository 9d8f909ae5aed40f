/*
 * Checks the list model that holds tool cards and the function that picks which cards are shown.
 * One test fills a ToolsModel through addTool and clear, then reads it back through roles, role
 * names and signals. Another feeds it documentation addresses to see which survive. The last one
 * leaves the model aside and passes installed entries and a catalogue to toolCards, comparing the
 * resulting ids in order. Qt Test runs a test once per row of its _data function, and the inputs
 * come from the shared helper tool().
 */
#include "app/tools/ToolsModel.h"
#include "app/tools/ToolsPresenter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using App::Private::ToolsModel;

namespace {

// An empty title falls back to the name, so rows that give no title still have a value to sort by.
// The timestamp defaults to 0, which leaves it out of play unless a row sets it.
Pk::Tool tool(const QByteArray& id, const QString& name, const QByteArray& version,
              qint64 timestamp = 0, const QString& title = {})
{
    Pk::Tool t;
    t.id = id;
    t.name = name;
    t.title = title.isEmpty() ? name : title;
    t.version = version;
    t.timestamp = timestamp;
    // The http scheme matters to cards(): it tells a picture still pointing at the catalogue from
    // one redirected to a local folder.
    t.cardImage = QUrl(
        QStringLiteral("http://127.0.0.1:1/images/152x152/%1.png").arg(QString::fromLatin1(id)));
    return t;
}

} // namespace

class tst_ToolsModel : public QObject
{
    Q_OBJECT

private slots:
    void rolesAndUpdates()
    {
        ToolsModel model;
        // Stays attached for the whole test and rechecks the model's consistency whenever it
        // signals a change; a broken rule is reported as a failure of this test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy updated(&model, &ToolsModel::updated);

        // Clearing an empty model is announced too.
        model.clear();
        QCOMPARE(updated.count(), 1);
        QVERIFY(model.empty());
        QCOMPARE(model.property("size").toInt(), 0);

        // Name and title differ in case here, so the checks below can tell which of the two a role
        // returns.
        Pk::Tool profiler = tool("tool_profiler1.2linux", "profiler", "1.2", 0, "Profiler");
        profiler.description = QStringLiteral("Records <b>frame</b> times.");
        profiler.documentationUrl = QUrl(QStringLiteral("https://example.com/docs"));
        // The two flags are installed and blocked, in that order. The tools get opposite pairs, so
        // swapped arguments would show up in the role checks.
        model.addTool(profiler, true, false);
        model.addTool(tool("tool_navmesh2.0linux", "navmesh", "2.0"), false, true);
        // One signal from the clear above plus one per added tool makes 3.
        QCOMPARE(updated.count(), 3);
        QCOMPARE(model.property("size").toInt(), 2);
        QCOMPARE(model.property("empty").toBool(), false);

        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data(App::IdRole).toByteArray(), QByteArray("tool_profiler1.2linux"));
        QCOMPARE(first.data(App::VersionRole).toByteArray(), QByteArray("1.2"));
        // The display text is the title "Profiler", not the name "profiler".
        QCOMPARE(first.data(Qt::DisplayRole).toString(), QStringLiteral("Profiler"));
        QCOMPARE(first.data(ToolsModel::TitleRole).toString(), QStringLiteral("Profiler"));
        // Markup in the description comes back unchanged, neither stripped nor escaped.
        QCOMPARE(first.data(ToolsModel::DescriptionRole).toString(), profiler.description);
        QCOMPARE(first.data(ToolsModel::DocumentationUrlRole).toUrl(), profiler.documentationUrl);
        QCOMPARE(first.data(ToolsModel::CardImageRole).toUrl(), profiler.cardImage);
        QCOMPARE(first.data(ToolsModel::InstalledRole).toBool(), true);
        QCOMPARE(first.data(ToolsModel::BlockedRole).toBool(), false);
        QCOMPARE(model.index(1, 0).data(ToolsModel::BlockedRole).toBool(), true);
        // No address of its own: an empty one.
        QCOMPARE(model.index(1, 0).data(ToolsModel::DocumentationUrlRole).toUrl(), QUrl());
        // A role just past the last one must give an invalid QVariant rather than another role's
        // value.
        QVERIFY(!first.data(ToolsModel::BlockedRole + 1).isValid());

        // Read-only.
        for (int role : { int(Qt::EditRole), int(ToolsModel::TitleRole),
                          int(ToolsModel::InstalledRole), int(ToolsModel::BlockedRole) })
            QVERIFY(!model.setData(first, true, role));
        // The refused writes all carried true, so a value that is still false shows that nothing
        // was stored.
        QCOMPARE(first.data(ToolsModel::BlockedRole).toBool(), false);
        QVERIFY(!(model.flags(first) & Qt::ItemIsEditable));

        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.value(App::IdRole), QByteArray("toolId"));
        QCOMPARE(names.value(App::VersionRole), QByteArray("version"));
        // Literal numbers pin the values as well as the names, so reordering the role enum fails
        // here even if every name is kept.
        QCOMPARE(names.value(264), QByteArray("title"));
        QCOMPARE(names.value(265), QByteArray("description"));
        QCOMPARE(names.value(266), QByteArray("documentationUrl"));
        QCOMPARE(names.value(267), QByteArray("cardImage"));
        QCOMPARE(names.value(268), QByteArray("isInstalled"));
        QCOMPARE(names.value(269), QByteArray("isBlocked"));

        // Created after the rows were added, so it counts the final clear alone. One signal for
        // two rows means they leave as a single range; a model reset would not emit rowsRemoved.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.clear();
        QCOMPARE(updated.count(), 4);
        QCOMPARE(removed.count(), 1);
        QVERIFY(model.empty());
    }

    // An address is kept when it is http or https and names a host. The rejected rows each break
    // one of these conditions: "no host" has a good scheme but nothing between the second and
    // third slash.
    void documentationAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("kept");

        QTest::newRow("https") << "https://example.com/docs/profiler" << true;
        QTest::newRow("http") << "http://example.com/docs" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("plain path") << "/usr/share/doc" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https:///docs" << false;
        QTest::newRow("other scheme") << "ftp://example.com/docs" << false;
    }

    // Compares whole URLs, so a kept address must come back unchanged and a rejected one must read
    // as an empty QUrl. The tool is added in either case; just its address is dropped.
    void documentationAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, kept);
        ToolsModel model;
        Pk::Tool t = tool("tool_a1.0linux", "a", "1.0");
        t.documentationUrl = QUrl(address);
        model.addTool(t, false, false);
        QCOMPARE(model.index(0, 0).data(ToolsModel::DocumentationUrlRole).toUrl(),
                 kept ? QUrl(address) : QUrl());
    }

    // Each row gives the catalogue, the installed tools and the ids expected in display order.
    // Tools that share a name compete for one card.
    void cards_data()
    {
        QTest::addColumn<QVector<Pk::Tool>>("catalogue");
        QTest::addColumn<QVector<Pk::Tool>>("installed");
        QTest::addColumn<QByteArrayList>("expected");

        // Version parts compare as numbers: 10 beats 2, while a plain text comparison would put
        // "1.10" first. The loser has the later timestamp, 9 against 1, which shows that the
        // version decides before the time.
        QTest::newRow("greater version")
            << QVector<Pk::Tool> { tool("tool_p1.10linux", "p", "1.10", 1),
                                   tool("tool_p1.2linux", "p", "1.2", 9) }
            << QVector<Pk::Tool>() << QByteArrayList { "tool_p1.10linux" };
        // Both are 2.0, so timestamp 7 beats 5 and the second tool wins.
        QTest::newRow("equal versions: the later timestamp")
            << QVector<Pk::Tool> { tool("tool_n2.0linux", "n", "2.0", 5),
                                   tool("tool_n2.0cross", "n", "2.0", 7) }
            << QVector<Pk::Tool>() << QByteArrayList { "tool_n2.0cross" };
        // "beta" and "1.0" have no order between them, so time decides: 9 beats 3.
        QTest::newRow("versions that do not compare: the later timestamp")
            << QVector<Pk::Tool> { tool("tool_xbetalinux", "x", "beta", 9),
                                   tool("tool_x1.0linux", "x", "1.0", 3) }
            << QVector<Pk::Tool>() << QByteArrayList { "tool_xbetalinux" };
        // Matching goes by name: installed 0.5 wins although the catalogue offers 1.0 and 2.0.
        QTest::newRow("an installed version hides every catalogue one")
            << QVector<Pk::Tool> { tool("tool_p2.0linux", "p", "2.0"),
                                   tool("tool_p1.0linux", "p", "1.0") }
            << QVector<Pk::Tool> { tool("tool_p0.5linux", "p", "0.5") }
            << QByteArrayList { "tool_p0.5linux" };
        // Sorting compares code units, not letters as a reader would: Alpha, Delta, Zeta, then
        // beta, because "Z" (0x5A) comes before "b" (0x62).
        QTest::newRow("titles in UTF-16 order, capitals first, installed mixed in")
            << QVector<Pk::Tool> { tool("tool_b1linux", "b", "1", 0, "beta"),
                                   tool("tool_a1linux", "a", "1", 0, "Zeta"),
                                   tool("tool_c1linux", "c", "1", 0, "Alpha") }
            << QVector<Pk::Tool> { tool("tool_d1linux", "d", "1", 0, "Delta") }
            << QByteArrayList { "tool_c1linux", "tool_d1linux", "tool_a1linux", "tool_b1linux" };
        // The installed tool is "f" and the catalogue one is "e", so a tie broken by name or id
        // would give the opposite order.
        QTest::newRow("equal titles keep installed first")
            << QVector<Pk::Tool> { tool("tool_e1linux", "e", "1", 0, "Same") }
            << QVector<Pk::Tool> { tool("tool_f1linux", "f", "1", 0, "Same") }
            << QByteArrayList { "tool_f1linux", "tool_e1linux" };
    }

    void cards()
    {
        QFETCH(QVector<Pk::Tool>, catalogue);
        QFETCH(QVector<Pk::Tool>, installed);
        QFETCH(QByteArrayList, expected);

        // A hash has no fixed iteration order, so the expected cards can't depend on the order in
        // which a row lists its catalogue.
        QHash<QByteArray, Pk::Tool> byId;
        for (const Pk::Tool& t : catalogue)
            byId.insert(t.id, t);
        // Pairs each installed tool with the folder it lives in, named after its id; the local
        // picture path is built from that folder.
        QVector<QPair<QString, Pk::Tool>> entries;
        for (const Pk::Tool& t : installed)
            entries.append({ QStringLiteral("/data/tools/") + QString::fromLatin1(t.id), t });

        QByteArrayList got;
        for (const Pk::Tool& card : App::Private::toolCards(entries, byId)) {
            got << card.id;
            // Looking up by id is enough, because no row uses the same id in both lists.
            const bool isInstalled
                = std::any_of(installed.cbegin(), installed.cend(),
                              [&](const Pk::Tool& t) { return t.id == card.id; });
            // Installed cards show the picture in the tool's folder.
            if (isInstalled) {
                QCOMPARE(card.cardImage,
                         QUrl::fromLocalFile(QStringLiteral("/data/tools/%1/.meta/images/%1.png")
                                                 .arg(QString::fromLatin1(card.id))));
            } else {
                // A catalogue card keeps the picture address it got from tool().
                QCOMPARE(card.cardImage.scheme(), QStringLiteral("http"));
            }
        }
        // Compared as a whole list, so a missing card, an extra one and a wrong order all fail.
        QCOMPARE(got, expected);
    }
};

QTEST_GUILESS_MAIN(tst_ToolsModel)
#include "tst_toolsmodel.moc"
