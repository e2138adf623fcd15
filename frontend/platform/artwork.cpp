/*
 * Draws the program's pictures with a painter whenever they are asked for; nothing is cached here.
 * The banner is built in layers, each covering the one before: sky, stars and moon, hill and
 * tower, then the title. The two drawing helpers expect a painter without a pen and in the
 * banner's 420 by 150 coordinates, and they leave their last brush set.
 */
#include "frontend/platform/artwork.hpp"

#include "frontend/platform/fonts.hpp"

#include <QPainter>
#include <QPainterPath>

#include <random>

namespace orvel {
namespace {

constexpr QColor night(8, 10, 56);
constexpr QColor dusk(44, 62, 160);
constexpr QColor moonlight(255, 226, 150);

constexpr QSize bannerSize(420, 150);

QLinearGradient sky(qreal height) {
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setStops({{0, night}, {1, dusk}});
    return gradient;
}

void drawStarsAndMoon(QPainter& painter) {
    // The generator starts from its fixed default seed, so the stars stand in the same places each
    // time.
    std::minstd_rand places;
    for (int star = 0; star < 70; ++star) {
        const auto x = places() % bannerSize.width();
        const auto y = places() % bannerSize.height();
        const qreal radius = star % 7 == 0 ? 1.2 : 0.7;
        // The opacity climbs from 60 to 198, within the limit of 255; an index above 97 would
        // exceed it.
        painter.setBrush(QColor(255, 255, 255, 60 + star * 2));
        painter.drawEllipse(QPointF(x, y), radius, radius);
    }
    QPainterPath moon;
    QPainterPath shadow;
    moon.addEllipse(QPointF(300, 36), 15, 15);
    shadow.addEllipse(QPointF(307, 31), 14, 14);
    // Cutting out a disc shifted right and up leaves a crescent lit at its lower left.
    painter.fillPath(moon.subtracted(shadow), moonlight);
}

void drawHillAndTower(QPainter& painter) {
    QPainterPath hill(QPointF(0, 150));
    hill.lineTo(0, 136);
    hill.cubicTo(90, 122, 170, 150, 260, 128);
    hill.cubicTo(320, 110, 370, 100, 420, 120);
    hill.lineTo(420, 150);
    painter.fillPath(hill, night);

    painter.setBrush(night);
    painter.drawPolygon(
        QPolygonF({{346, 120}, {349, 72}, {344, 72}, {360, 44}, {376, 72}, {371, 72}, {374, 120}}));
    painter.fillRect(QRectF(357, 79, 6, 10), moonlight);
}

} // namespace

QIcon programIcon() {
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky(picture.height()));
    painter.drawRoundedRect(picture.rect(), 24, 24);

    painter.setPen(QPen(Qt::white, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{26, 40}, {56, 64}, {26, 88}}));
    painter.fillRect(74, 34, 30, 60, moonlight);
    painter.end();
    return picture;
}

QPixmap bannerPicture(qreal pixelRatio) {
    // At a ratio of 2 the pixmap has 840 by 300 pixels, yet painting still uses 420 by 150,
    // because the ratio is set before the painter starts.
    QPixmap picture(bannerSize * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect({}, bannerSize), sky(bannerSize.height()));
    drawStarsAndMoon(painter);
    drawHillAndTower(painter);

    const QString title = ">Orvel";
    QFont font(screenFace);
    font.setPixelSize(48);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(26, 88, title);
    painter.fillRect(32 + painter.fontMetrics().horizontalAdvance(title), 50, 22, 42, moonlight);
    painter.end();
    return picture;
}

} // namespace orvel
