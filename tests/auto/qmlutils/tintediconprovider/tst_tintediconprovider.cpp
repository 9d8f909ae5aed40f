/*
 * Compares the output of two image providers, pixel by pixel, with reference arithmetic in the
 * helpers at the top. The tests call requestImage directly with an id built from a percent-encoded
 * source, which for tinting has a colour in front, and read the same picture separately through
 * readIcon to work out the expected channels. drawnIcon takes a longer way: it loads a ColorIcon
 * through a QML engine, grabs it from a shown window and compares it with the provider's own
 * image, so it leaves the correctness of the colours to tint(). initTestCase has to succeed first,
 * since the pictures come from resources.
 */
#include "qmlutils/qmltypes.h"
#include "qmlutils/tintediconprovider.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <cmath>
#include <memory>

using QmlUtils::GreyedImageProvider;
using QmlUtils::TintedIconProvider;

namespace {

// Percent-encoding also escapes the colons and slashes of the source, so the slash after the
// colour is the only one in the id. For example, 7cad53 and qrc:/icons/info-icon.svg give
// 7cad53/qrc%3A%2Ficons%2Finfo-icon.svg.
QString idFor(const QString& color, const QString& source)
{
    return color + QLatin1Char('/') + QString::fromUtf8(QUrl::toPercentEncoding(source));
}

// The icon as an Image reads it, untinted.
QImage readIcon(const QString& source, const QSize& size)
{
    QImageReader reader(QStringLiteral(":") + QUrl(source).path());
    reader.setScaledSize(size);
    // QImage::pixel returns the stored values of this format as they are, so channels taken from
    // this image are premultiplied, which is what the two difference functions expect.
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One channel as the tint's fragment shader computed it from premultiplied values: the pixel's
// and the tint's colours unpremultiplied, mixed by the tint's alpha, premultiplied by the
// pixel's alpha.
int shaderChannel(int pixel, int pixelAlpha, double tint, double tintAlpha)
{
    const double a = pixelAlpha / 255.0;
    // The floor keeps an alpha of 0 from dividing by zero. The smallest other alpha, 1/255, is
    // already above 1/256, so no visible pixel is altered by it.
    const double own = (pixel / 255.0) / std::max(a, 1.0 / 256);
    const double premultipliedTint = tint * tintAlpha;
    const double target = premultipliedTint / std::max(tintAlpha, 1.0 / 256);
    // An opaque white pixel under 80d43e00 has red 1 * 127/255 + 212/255 * 128/255, which times
    // 255 is 233.4 and rounds to 233. With a tint alpha of 0 the pixel's own value comes back.
    return int(std::lround((own * (1 - tintAlpha) + target * tintAlpha) * a * 255));
}

// The largest difference of any channel between `actual` and what the shader made of `icon`.
int differenceFromShader(const QImage& icon, const QColor& tint, const QImage& actual)
{
    int worst = 0;
    // The loop runs over the icon's size and reads the same positions in the other image, so
    // tint() compares the sizes before calling this.
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb in = icon.pixel(x, y);
            const QRgb out = actual.pixel(x, y);
            const int a = qAlpha(in);
            const int expected[4] = { shaderChannel(qRed(in), a, tint.redF(), tint.alphaF()),
                                      shaderChannel(qGreen(in), a, tint.greenF(), tint.alphaF()),
                                      shaderChannel(qBlue(in), a, tint.blueF(), tint.alphaF()), a };
            const int got[4] = { qRed(out), qGreen(out), qBlue(out), qAlpha(out) };
            for (int i = 0; i < 4; ++i)
                worst = std::max(worst, std::abs(expected[i] - got[i]));
        }
    }
    return worst;
}

// The largest difference of any channel between `actual` and what the greying effect's fragment
// shader made of `picture` (saturation -1, lightness -0.5): the unpremultiplied colour's
// luminance, halved, premultiplied by the pixel's alpha.
int differenceFromGreyingShader(const QImage& picture, const QImage& actual)
{
    int worst = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb in = picture.pixel(x, y);
            const QRgb out = actual.pixel(x, y);
            const double a = qAlpha(in) / 255.0;
            // Undoes the premultiplication with the same floor as shaderChannel, so a fully
            // transparent pixel counts as black.
            const auto own = [a](int channel) { return channel / 255.0 / std::max(a, 1.0 / 256); };
            const double luminance
                = 0.2125 * own(qRed(in)) + 0.7154 * own(qGreen(in)) + 0.0721 * own(qBlue(in));
            // Opaque pure red gives 0.2125 * 0.5 * 255 = 27.1, so 27 in all three channels.
            // Rounding happens once, at the end.
            const int grey = int(std::lround(luminance * 0.5 * a * 255));
            const int expected[4] = { grey, grey, grey, qAlpha(in) };
            const int got[4] = { qRed(out), qGreen(out), qBlue(out), qAlpha(out) };
            for (int i = 0; i < 4; ++i)
                worst = std::max(worst, std::abs(expected[i] - got[i]));
        }
    }
    return worst;
}

} // namespace

class tst_TintedIconProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tint_data();
    void tint();
    void drawnIcon_data();
    void drawnIcon();
    void size_data();
    void size();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void greyed_data();
    void greyed();
    void greyedRefusesWhatItCannotRead();

private:
    // Both providers are called directly, without a QML engine, and are shared by the tests of
    // this object, so a result must not depend on earlier requests.
    TintedIconProvider provider_;
    GreyedImageProvider greyed_;
};

void tst_TintedIconProvider::initTestCase()
{
    // The kit's module and the program's icons come with its resources.
    QmlUtils::registerQmlTypes();
    // Fails once and early if the resources are not there: QtTest skips the remaining tests when
    // initTestCase fails, instead of letting each report a missing image.
    QVERIFY(QFile::exists(QStringLiteral(":/icons/info-icon.svg")));
}

void tst_TintedIconProvider::tint_data()
{
    // Colours are written without the # that tint() and drawnIcon() put in front for QColor. Six
    // digits are RRGGBB and opaque, eight are AARRGGBB. The mirror column is for drawnIcon(),
    // which shares these rows; tint() does not fetch it.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("mirror");

    const QString info = QStringLiteral("qrc:/icons/info-icon.svg");
    const QString warning = QStringLiteral("qrc:/icons/warning-triangle.svg");
    const QString error = QStringLiteral("qrc:/icons/small-error-icon.svg");
    const QString expand = QStringLiteral("qrc:/icons/expand-s-icon.svg");
    const QString back = QStringLiteral("qrc:/icons/back-icon.svg");
    QTest::newRow("white icon in opaque green") << info << QSize(24, 24) << "7cad53" << false;
    QTest::newRow("white icon in opaque black") << info << QSize(24, 24) << "000000" << false;
    QTest::newRow("two-colour icon in opaque grey")
        << warning << QSize(40, 36) << "55aaaaaa" << false;
    QTest::newRow("two-colour icon, tint at half alpha")
        << warning << QSize(40, 36) << "80d43e00" << false;
    QTest::newRow("red icon, tint at a quarter alpha")
        << error << QSize(24, 24) << "40ffffff" << false;
    // The digits after alpha 00 must have no effect: the expected image equals the untinted icon.
    QTest::newRow("red icon, fully transparent tint keeps its colour")
        << error << QSize(24, 24) << "001060ff" << false;
    QTest::newRow("chevron in opaque grey") << expand << QSize(12, 8) << "aaaaaa" << false;
    // Mirroring shows only in an icon that is not symmetrical, so the arrow is used for it, and
    // drawnIcon() checks that it differs from its mirror image.
    QTest::newRow("arrow mirrored") << back << QSize(24, 24) << "7cad53" << true;
    QTest::newRow("arrow mirrored, tint at half alpha")
        << back << QSize(24, 24) << "80d43e00" << true;
}

void tst_TintedIconProvider::tint()
{
    QFETCH(QString, source);
    QFETCH(QSize, size);
    QFETCH(QString, color);

    QSize reported;
    const QImage tinted = provider_.requestImage(idFor(color, source), &reported, size);
    QVERIFY2(!tinted.isNull(), "the provider made no image");
    QCOMPARE(tinted.size(), size);
    QCOMPARE(reported, size);

    const QImage icon = readIcon(source, size);
    const QColor tint(QLatin1Char('#') + color);
    // The shader computed in floating point on the processor's or graphics card's own terms;
    // one step of rounding either way is the same colour.
    const int difference = differenceFromShader(icon, tint, tinted);
    QVERIFY2(difference <= 1, qPrintable(QStringLiteral("a channel is %1 off").arg(difference)));

    // Whatever the tint, the icon's shape stays: every pixel keeps its alpha.
    bool shapeKept = true;
    // Guards against an empty pass: if both images were fully transparent, the colour and alpha
    // comparisons would hold without showing anything.
    bool anyVisible = false;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            shapeKept = shapeKept && qAlpha(tinted.pixel(x, y)) == qAlpha(icon.pixel(x, y));
            anyVisible = anyVisible || qAlpha(icon.pixel(x, y)) > 0;
        }
    }
    QVERIFY2(shapeKept, "the tint changed the icon's alpha");
    QVERIFY2(anyVisible, "the icon drew nothing");
}

void tst_TintedIconProvider::drawnIcon_data()
{
    tint_data();
}

void tst_TintedIconProvider::drawnIcon()
{
    QFETCH(QString, source);
    QFETCH(QSize, size);
    QFETCH(QString, color);
    QFETCH(bool, mirror);

    QQmlEngine engine;
    // Has to be set before the component gets its text, because the imports are resolved when that
    // text is compiled.
    engine.addImportPath(QStringLiteral("qrc:/qml/imports"));
    QmlUtils::addImageProviders(engine);
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick 2.15\n"
                                     "import com.corvane.controls 1.0\n"
                                     "ColorIcon { x: 8; y: 8 }")
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/tst_tintediconprovider.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* icon = qobject_cast<QQuickItem*>(object.get());
    QVERIFY(icon);
    // What a caller sets: the colour, the icon and its size, the mirroring.
    icon->setProperty("color", QColor(QLatin1Char('#') + color));
    icon->setProperty("sourceSize", size);
    icon->setProperty("source", QUrl(source));
    icon->setProperty("mirror", mirror);
    // Read without waiting, so the implicit size has to be right as soon as the properties are
    // set.
    QCOMPARE(icon->implicitWidth(), qreal(size.width()));
    QCOMPARE(icon->implicitHeight(), qreal(size.height()));
    icon->setSize(size);

    QQuickWindow window;
    window.resize(size.width() + 16, size.height() + 16);
    // Sets only the visual parent. The unique_ptr still owns the item; the window, declared later,
    // is destroyed first and merely lets go of it.
    icon->setParentItem(window.contentItem());
    window.show();
    // grabToImage needs the item in a window that can render, so the window is waited for first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSharedPointer<QQuickItemGrabResult> grab = icon->grabToImage();
    QVERIFY(grab);
    // The grab finishes later, from the event loop, so a spy connected before wait() cannot miss
    // the signal.
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    QVERIFY2(ready.wait(), "the icon was not drawn");
    const QImage drawn = grab->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), size);

    QImage expected = provider_.requestImage(idFor(color, source), nullptr, size);
    if (mirror) {
        // A symmetrical icon would match whether or not it was mirrored, and the row would prove
        // nothing.
        QVERIFY2(expected != expected.mirrored(true, false), "the icon is its own mirror image");
        expected = expected.mirrored(true, false);
    }
    int worst = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = drawn.pixel(x, y);
            worst = std::max(
                { worst, std::abs(qRed(want) - qRed(got)), std::abs(qGreen(want) - qGreen(got)),
                  std::abs(qBlue(want) - qBlue(got)), std::abs(qAlpha(want) - qAlpha(got)) });
        }
    }
    QVERIFY2(worst <= 1,
             qPrintable(QStringLiteral("the drawn icon is %1 off the tinted image%2")
                            .arg(worst)
                            .arg(mirror ? QStringLiteral(", mirrored") : QString())));
}

void tst_TintedIconProvider::size_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");

    // With both sides given, the 40 by 36 icon is stretched to exactly 20 by 20 and its aspect
    // ratio is not kept.
    QTest::newRow("scalable icon at the asked size")
        << "qrc:/icons/warning-triangle.svg" << QSize(20, 20) << QSize(20, 20);
    // A height of 0 means that it is derived from the width: 80 * 36 / 40 = 72.
    QTest::newRow("scalable icon, width alone keeps the aspect ratio")
        << "qrc:/icons/warning-triangle.svg" << QSize(80, 0) << QSize(80, 72);
    QTest::newRow("scalable icon, no size: its own")
        << "qrc:/icons/warning-triangle.svg" << QSize() << QSize(40, 36);
    QTest::newRow("raster picture is not enlarged")
        << "qrc:/icons/sample-cpp-icon.png" << QSize(4096, 4096)
        << QImageReader(QStringLiteral(":/icons/sample-cpp-icon.png")).size();
}

void tst_TintedIconProvider::size()
{
    QFETCH(QString, source);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    QSize reported;
    const QImage image
        = provider_.requestImage(idFor(QStringLiteral("ffffff"), source), &reported, requested);
    QCOMPARE(image.size(), expected);
    // The reported size is that of the image made, not the one asked for; they differ in the rows
    // with a height of 0, no size or 4096.
    QCOMPARE(reported, expected);
}

void tst_TintedIconProvider::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QString>("id");

    // Encoded as idFor() does it, so this text has no slash of its own and the first row really
    // lacks a separator.
    const QString info = QString::fromUtf8(QUrl::toPercentEncoding("qrc:/icons/info-icon.svg"));
    QTest::newRow("no colour") << info;
    // QColor knows green by name, but an id takes hex digits only.
    QTest::newRow("colour that is not hex") << QStringLiteral("green/") + info;
    QTest::newRow("colour of five digits") << QStringLiteral("12345/") + info;
    QTest::newRow("icon that is not there")
        << idFor(QStringLiteral("ffffff"), QStringLiteral("qrc:/icons/no-such-icon.svg"));
    QTest::newRow("icon on the network")
        << idFor(QStringLiteral("ffffff"), QStringLiteral("http://127.0.0.1:1/icon.svg"));
    QTest::newRow("no icon") << QStringLiteral("ffffff/");
}

void tst_TintedIconProvider::refusesWhatItCannotRead()
{
    QFETCH(QString, id);
    QVERIFY2(provider_.requestImage(id, nullptr, QSize(24, 24)).isNull(),
             "an image came from an id the provider cannot read");
}

void tst_TintedIconProvider::greyed_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size");

    // The SDK cards' pictures, at the size the cards read them, and a picture with transparency.
    QTest::newRow("SDK card picture") << "qrc:/icons/sdk-brenna.svg" << QSize(336, 144);
    QTest::newRow("editor SDK card picture")
        << "qrc:/icons/sdk-ostra-editor.svg" << QSize(336, 144);
    QTest::newRow("picture with transparent parts")
        << "qrc:/icons/warning-triangle.svg" << QSize(40, 36);
}

void tst_TintedIconProvider::greyed()
{
    QFETCH(QString, source);
    QFETCH(QSize, size);

    QSize reported;
    // The id here is the encoded source alone, with no colour or slash before it.
    const QImage greyed
        = greyed_.requestImage(QString::fromUtf8(QUrl::toPercentEncoding(source)), &reported, size);
    QVERIFY2(!greyed.isNull(), "the provider made no image");
    QCOMPARE(greyed.size(), size);
    QCOMPARE(reported, size);

    const QImage picture = readIcon(source, size);
    const int difference = differenceFromGreyingShader(picture, greyed);
    QVERIFY2(difference <= 1, qPrintable(QStringLiteral("a channel is %1 off").arg(difference)));

    // Grey throughout, and not all of one shade: the picture's shapes are still there.
    QSet<QRgb> shades;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = greyed.pixel(x, y);
            QVERIFY(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
            shades.insert(pixel);
        }
    }
    QVERIFY2(shades.size() > 2, "the greyed picture lost its shapes");
}

void tst_TintedIconProvider::greyedRefusesWhatItCannotRead()
{
    for (const char* source :
         { "qrc:/icons/no-such-picture.svg", "http://127.0.0.1:1/picture.svg", "" }) {
        QVERIFY2(greyed_
                     .requestImage(QString::fromUtf8(QUrl::toPercentEncoding(source)), nullptr,
                                   QSize(336, 144))
                     .isNull(),
                 source);
    }
}

// drawnIcon() opens a window, so the test needs a GUI application and not just an event loop.
QTEST_MAIN(tst_TintedIconProvider)

#include "tst_tintediconprovider.moc"
