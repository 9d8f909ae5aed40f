#pragma once

#include <QQuickImageProvider>
#include <QString>

class QColor;
class QImage;
class QQmlEngine;

namespace QmlUtils {

// Icons drawn in one colour, as plain images: image://tintedicon/<colour>/<source>, where
// <colour> is the tint as 6 (RRGGBB) or 8 (AARRGGBB) hex digits and <source> the percent-encoded
// qrc: or file: URL of the icon. The icon is read at the asked size and every pixel keeps its
// alpha and takes the tint's colour; the tint's alpha is how much of it replaces the icon's own
// colour. Being images, tinted icons share the pixmap cache and the scene graph's texture atlas
// and need no shader program of their own.
class TintedIconProvider : public QQuickImageProvider
{
public:
    TintedIconProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The provider's name in image:// addresses.
    static QString name();
};

// Pictures shown greyed out, as plain images: image://greyedimage/<source>, where <source> is the
// percent-encoded qrc: or file: URL of the picture, read at the asked size. Each pixel takes the
// grey of its luminance at half lightness and keeps its alpha: the look of a HueSaturation effect
// with saturation -1 and lightness -0.5, without the shader program such an effect brings (which a
// software OpenGL compiles, at a cost of a frame or more, the first time it is drawn).
class GreyedImageProvider : public QQuickImageProvider
{
public:
    GreyedImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The provider's name in image:// addresses.
    static QString name();
};

// `image` with the tint of `color` applied; the result is premultiplied ARGB32.
QImage tintImage(QImage image, const QColor& color);

// `image` greyed out as GreyedImageProvider shows it; the result is premultiplied ARGB32.
QImage greyImage(QImage image);

// Adds the image providers the kit's controls use to `engine`, which takes them over. Every
// engine that loads the views needs them; adding them again to the same engine does nothing.
void addImageProviders(QQmlEngine& engine);

} // namespace QmlUtils
