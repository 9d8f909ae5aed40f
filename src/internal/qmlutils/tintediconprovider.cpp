#include "qmlutils/tintediconprovider.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QQmlEngine>
#include <QQmlFile>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace QmlUtils {

namespace {

// The colour part of an id: RRGGBB or AARRGGBB, nothing else.
QColor parseColor(QStringView hex)
{
    if (hex.size() != 6 && hex.size() != 8)
        return {};
    const bool allHex = std::all_of(hex.begin(), hex.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!allHex)
        return {};
    return QColor(QLatin1Char('#') + hex.toString());
}

// The size an Image reads a picture at for a sourceSize of `requested`, so that a tinted icon
// comes out at the size the untinted one had: a scalable picture takes the asked size (one
// missing side follows the aspect ratio), a raster picture is only ever scaled down and keeps its
// aspect ratio.
QSize loadSize(const QSize& original, const QSize& requested, bool scalable)
{
    if ((requested.width() <= 0 && requested.height() <= 0) || original.isEmpty())
        return {};
    if (scalable && requested.width() > 0 && requested.height() > 0)
        return requested;
    qreal ratio = 0;
    if (requested.width() > 0 && (scalable || requested.width() < original.width()))
        ratio = qreal(requested.width()) / original.width();
    if (requested.height() > 0 && (scalable || requested.height() < original.height())) {
        const qreal heightRatio = qreal(requested.height()) / original.height();
        if (ratio == 0 || heightRatio < ratio)
            ratio = heightRatio;
    }
    if (ratio <= 0)
        return {};
    return QSize(qRound(original.width() * ratio), qRound(original.height() * ratio));
}

// The picture at the percent-encoded URL `encodedSource`, read at the size an Image would read it
// for `requestedSize`; a null image for anything but the program's own resources and local files
// (the providers read synchronously).
QImage readPicture(const QString& encodedSource, const QSize& requestedSize)
{
    const QUrl source(QUrl::fromPercentEncoding(encodedSource.toUtf8()));
    const QString path = QQmlFile::urlToLocalFileOrQrc(source);
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    const QByteArray format = reader.format();
    const bool scalable = format == "svg" || format == "svgz";
    const QSize scaled = loadSize(reader.size(), requestedSize, scalable);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    return reader.read();
}

// `image` as premultiplied ARGB32, with `change(pixel, alpha)` made of each pixel that is not
// wholly transparent.
template<typename Change> QImage mapVisiblePixels(QImage image, Change change)
{
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a != 0)
                line[x] = change(line[x], a);
        }
    }
    return image;
}

} // namespace

TintedIconProvider::TintedIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QString TintedIconProvider::name()
{
    return QStringLiteral("tintedicon");
}

QImage TintedIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const int slash = id.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    const QColor color = parseColor(QStringView(id).left(slash));
    if (!color.isValid())
        return {};
    QImage image = readPicture(id.mid(slash + 1), requestedSize);
    if (image.isNull())
        return {};
    image = tintImage(std::move(image), color);
    if (size)
        *size = image.size();
    return image;
}

GreyedImageProvider::GreyedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QString GreyedImageProvider::name()
{
    return QStringLiteral("greyedimage");
}

QImage GreyedImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image = readPicture(id, requestedSize);
    if (image.isNull())
        return {};
    image = greyImage(std::move(image));
    if (size)
        *size = image.size();
    return image;
}

QImage tintImage(QImage image, const QColor& color)
{
    // Each pixel's own colour (unpremultiplied) mixed with the tint by the tint's alpha, then
    // premultiplied again by the pixel's alpha, which stays.
    const float strength = float(color.alphaF());
    const float tint[3] = { float(color.redF()), float(color.greenF()), float(color.blueF()) };
    const auto mix = [strength](int premultiplied, float alpha, float target) {
        const float own = float(premultiplied) / 255.0f / alpha;
        const float mixed = own + (target - own) * strength;
        return std::clamp(int(std::lround(mixed * alpha * 255.0f)), 0, 255);
    };
    return mapVisiblePixels(std::move(image), [&](QRgb pixel, int a) {
        const float alpha = float(a) / 255.0f;
        return qRgba(mix(qRed(pixel), alpha, tint[0]), mix(qGreen(pixel), alpha, tint[1]),
                     mix(qBlue(pixel), alpha, tint[2]), a);
    });
}

QImage greyImage(QImage image)
{
    // The luminance of each pixel's own colour (unpremultiplied), halved, premultiplied again by
    // the pixel's alpha, which stays.
    return mapVisiblePixels(std::move(image), [](QRgb pixel, int a) {
        // Premultiplied channels: the luminance comes out premultiplied as well.
        const float luminance = 0.2125f * float(qRed(pixel)) + 0.7154f * float(qGreen(pixel))
            + 0.0721f * float(qBlue(pixel));
        const int grey = std::clamp(int(std::lround(luminance * 0.5f)), 0, a);
        return qRgba(grey, grey, grey, a);
    });
}

void addImageProviders(QQmlEngine& engine)
{
    if (!engine.imageProvider(TintedIconProvider::name()))
        engine.addImageProvider(TintedIconProvider::name(), new TintedIconProvider);
    if (!engine.imageProvider(GreyedImageProvider::name()))
        engine.addImageProvider(GreyedImageProvider::name(), new GreyedImageProvider);
}

} // namespace QmlUtils
