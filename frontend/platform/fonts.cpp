/*
 * Loads a font file for the life of an object and builds fonts whose characters fill whole pixel
 * cells; cellOf must measure the same adjusted font that fixedFont returns.
 */
#include "frontend/platform/fonts.hpp"

#include "frontend/platform/text.hpp"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

namespace orvel {
namespace {

qreal characterWidth(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(QStringLiteral("J"));
}

} // namespace

FontResource::FontResource(const Path& file) : id_(QFontDatabase::addApplicationFont(pathToQt(file))) {}

FontResource::~FontResource() {
    QFontDatabase::removeApplicationFont(id_);
}

QFont fixedFont(const QString& face, int points) {
    QFont font(face, points);
    // Shaping would join "fi" into one cell.
    font.setStyleHint(QFont::Monospace, QFont::PreferNoShaping);
    if (!QFontInfo(font).fixedPitch())
        font.setFamily(QStringLiteral("monospace"));

    const qreal width = characterWidth(font);
    // A character 8.4 pixels wide gets a spacing of -0.4 and so advances by 8; cellOf then
    // measures 8 too.
    font.setLetterSpacing(QFont::AbsoluteSpacing, qRound(width) - width);
    return font;
}

QSize cellOf(const QFont& font) {
    const QFontMetricsF metrics(font);
    const QSize cell(qRound(characterWidth(font)), qCeil(std::max(metrics.height(), metrics.lineSpacing())));
    return cell.expandedTo({1, 1});
}

} // namespace orvel
