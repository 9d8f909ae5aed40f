#pragma once

#include <QString>

namespace Utils {

// Rich text from the developer service or a package manifest, made safe to show in a Qt Quick
// text item: b, i, u, em, strong, br, p, ul, ol and li are kept without their attributes, an
// anchor is kept only with an http or https target (href alone, its text escaped), and every
// other tag is shown as text, so that nothing (a picture, a style sheet) is loaded from elsewhere.
QString sanitizeRichText(const QString& text);

} // namespace Utils
