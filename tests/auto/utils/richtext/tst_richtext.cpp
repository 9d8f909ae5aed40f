/*
 * Pins down how sanitizeRichText turns untrusted markup into the small set of tags that may be
 * displayed. One table holds input that survives, at most normalised, and the other holds input
 * whose markup is escaped into visible text or has its nesting repaired. Both compare the exact
 * output string, so a change in escaping or spelling shows up here. The last test feeds the result
 * to a QTextDocument and looks at what Qt really makes of it, which string comparison alone cannot
 * show.
 */
#include "utils/richtext.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QtTest>

class tst_RichText : public QObject
{
    Q_OBJECT

private slots:
    void kept_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain text") << "Trees and grass."
                                    << "Trees and grass.";
        QTest::newRow("inline tags")
            << "<b>bold</b> <i>it</i> <u>u</u> <em>em</em> <strong>strong</strong>"
            << "<b>bold</b> <i>it</i> <u>u</u> <em>em</em> <strong>strong</strong>";
        QTest::newRow("blocks and lists") << "<p>One</p><ul><li>a</li></ul><ol><li>b</li></ol>"
                                          << "<p>One</p><ul><li>a</li></ul><ol><li>b</li></ol>";
        // Kept tags are written anew and not copied, so the three spellings of a line break come
        // out as one.
        QTest::newRow("line breaks in every spelling") << "a<br>b<br/>c<BR />d"
                                                       << "a<br>b<br>c<br>d";
        QTest::newRow("tag names in capitals") << "<B>x</B>"
                                               << "<b>x</b>";
        // The paragraph stays but loses its attributes, because a style could name a picture to
        // load.
        QTest::newRow("attributes of kept tags are dropped")
            << "<p style=\"background:url(http://x/y.png)\" class=\"c\">x</p>"
            << "<p>x</p>";
        // The address keeps its &amp; as it was. Escaping it a second time would change the link.
        QTest::newRow("web anchor")
            << "See <a href=\"https://example.com/a?b=1&amp;c=2\">the manual</a>."
            << "See <a href=\"https://example.com/a?b=1&amp;c=2\">the manual</a>.";
        // Only href survives on an anchor, and it is always put in double quotes here, even if the
        // input used single ones.
        QTest::newRow("http anchor, single quotes, other attributes dropped")
            << "<a target='_blank' href='http://example.com/' onclick='x()'>go</a>"
            << "<a href=\"http://example.com/\">go</a>";
        // References that are already well formed must not have their ampersand escaped again, or
        // the reader would see the code instead of the character.
        QTest::newRow("character references stay") << "5 &lt; 6 &amp; &#169; &#x263A;"
                                                   << "5 &lt; 6 &amp; &#169; &#x263A;";
        // An ampersand that starts no reference is escaped, as is a lone angle bracket: R&D > 3
        // becomes R&amp;D &gt; 3.
        QTest::newRow("bare ampersand and angle") << "R&D > 3"
                                                  << "R&amp;D &gt; 3";
    }

    void kept()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(Utils::sanitizeRichText(input), expected);
    }

    void hostile_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // A tag outside the kept set is not removed but escaped, quotes included, so the reader
        // sees its source and nothing is loaded.
        QTest::newRow("image") << "a<img src=\"http://127.0.0.1:1/track.png\">b"
                               << "a&lt;img src=&quot;http://127.0.0.1:1/track.png&quot;&gt;b";
        QTest::newRow("style attribute on an unknown tag")
            << "<span style=\"color:red\">x</span>"
            << "&lt;span style=&quot;color:red&quot;&gt;x&lt;/span&gt;";
        // The content of a style element stays as ordinary text between the two escaped tags.
        QTest::newRow("style element") << "<style>p{background:url(x)}</style>"
                                       << "&lt;style&gt;p{background:url(x)}&lt;/style&gt;";
        QTest::newRow("script") << "<script>alert(1)</script>"
                                << "&lt;script&gt;alert(1)&lt;/script&gt;";
        QTest::newRow("javascript anchor")
            << "<a href=\"javascript:alert(1)\">Open</a>"
            << "&lt;a href=&quot;javascript:alert(1)&quot;&gt;Open&lt;/a&gt;";
        // Neither capitals nor a leading blank may hide the scheme. The shown text keeps both as
        // they were typed.
        QTest::newRow("javascript anchor in capitals and spaces")
            << "<a href=\" JavaScript:alert(1)\">x</a>"
            << "&lt;a href=&quot; JavaScript:alert(1)&quot;&gt;x&lt;/a&gt;";
        QTest::newRow("file anchor") << "<a href=\"file:///etc/passwd\">x</a>"
                                     << "&lt;a href=&quot;file:///etc/passwd&quot;&gt;x&lt;/a&gt;";
        // An address without a scheme is no web address, so the anchor is refused together with
        // its closing tag.
        QTest::newRow("relative anchor") << "<a href=\"/local\">x</a>"
                                         << "&lt;a href=&quot;/local&quot;&gt;x&lt;/a&gt;";
        QTest::newRow("anchor without a target") << "<a name=\"n\">x</a>"
                                                 << "&lt;a name=&quot;n&quot;&gt;x&lt;/a&gt;";
        // Inside an anchor even tags that are kept elsewhere, such as b, turn into text. Only the
        // anchor itself remains markup.
        QTest::newRow("markup inside anchor text")
            << "<a href=\"https://example.com\"><img src=\"http://x/y.png\"><b>b</b></a>"
            << "<a href=\"https://example.com\">&lt;img src=&quot;http://x/y.png&quot;&gt;"
               "&lt;b&gt;b&lt;/b&gt;</a>";
        // A quote is no part of a web address: the whole anchor is shown as text.
        QTest::newRow("quote breaking out of the address")
            << "<a href='https://example.com/\"onmouseover=\"x'>t</a>"
            << "&lt;a href='https://example.com/&quot;onmouseover=&quot;x'&gt;t&lt;/a&gt;";
        // Without a closing tag the opening one is shown as text, so the link cannot swallow what
        // follows it.
        QTest::newRow("anchor never closed")
            << "<a href=\"https://example.com\">text"
            << "&lt;a href=&quot;https://example.com&quot;&gt;text";
        // With no closing bracket there is no tag to judge, so the rest of the input is escaped as
        // text.
        QTest::newRow("tag never closed") << "<img src=x onerror=alert(1)"
                                          << "&lt;img src=x onerror=alert(1)";
        // The missing end tags are added innermost first: i is closed before b.
        QTest::newRow("elements left open are closed") << "<b><i>x"
                                                       << "<b><i>x</i></b>";
        // Dropped and not escaped, unlike an unknown tag: neither end tag leaves a trace in the
        // output.
        QTest::newRow("closing what is not open is dropped") << "x</b></p>"
                                                             << "x";
        // Closing b first closes the i opened inside it, giving <b><i>x</i></b>. The later </i>
        // then finds nothing open and is dropped, so y ends up plain.
        QTest::newRow("crossed elements end in order") << "<b><i>x</b>y</i>"
                                                       << "<b><i>x</i></b>y";
        QTest::newRow("comment") << "<!-- <img src=x> -->"
                                 << "&lt;!-- &lt;img src=x&gt; --&gt;";
        QTest::newRow("table") << "<table background=\"http://x/y.png\"><tr><td>1</td></tr></table>"
                               << "&lt;table background=&quot;http://x/y.png&quot;&gt;&lt;tr&gt;"
                                  "&lt;td&gt;1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;";
    }

    void hostile()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(Utils::sanitizeRichText(input), expected);
    }

    // What the text item finally gets: no picture and no address but the web anchors'.
    void nothingLoadsFromElsewhere()
    {
        // Mixes one acceptable web link with an image, a background picture, a file link and a
        // stylesheet, so exactly one address should be left.
        const QString hostile = QStringLiteral(
            "<img src=\"http://x/a.png\"><p style=\"background-image:url(http://x/b.png)\">p</p>"
            "<a href=\"file:///etc\">f</a><a href=\"https://example.com/ok\">ok</a>"
            "<link rel=stylesheet href=\"http://x/c.css\">");
        QTextDocument document;
        document.setHtml(Utils::sanitizeRichText(hostile));
        QStringList anchors;
        bool images = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // Each fragment is a run of text in one format, so the single surviving link, plain
            // text throughout, adds one entry to the list.
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                images = images || format.isImageFormat();
                if (format.isAnchor())
                    anchors << format.anchorHref();
            }
        }
        QVERIFY(!images);
        // Comparing the whole list catches both a refused address that got through and a good link
        // that was lost.
        QCOMPARE(anchors, QStringList { QStringLiteral("https://example.com/ok") });
    }
};

// Unlike a test of plain strings, this one needs a GUI application object, since QTextDocument
// works with fonts.
QTEST_MAIN(tst_RichText)
#include "tst_richtext.moc"
