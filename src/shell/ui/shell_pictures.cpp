#include "shell/ui/shell_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace {

const QColor kNavy(0x1f, 0x3a, 0x68);
const QColor kSteel(0x5b, 0x7d, 0xb1);

QFont boldFont(int pixelSize)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QPixmap LogoPixmap()
{
    QPixmap pixmap(110, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(kNavy);
    painter.setFont(boldFont(12));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("ORVELⅡ  計装設計"));
    return pixmap;
}

QPixmap SplashPicture()
{
    QPixmap pixmap(480, 280);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient background(0, 0, 0, pixmap.height());
    background.setColorAt(0.0, kNavy);
    background.setColorAt(1.0, kSteel);
    painter.fillRect(pixmap.rect(), background);

    painter.setPen(Qt::white);
    painter.setFont(boldFont(64));
    painter.drawText(QRect(0, 40, pixmap.width(), 90), Qt::AlignCenter, QStringLiteral("ORVELⅡ"));
    painter.setFont(boldFont(18));
    painter.drawText(QRect(0, 135, pixmap.width(), 30), Qt::AlignCenter, QStringLiteral("計装設計支援ソフトウェア"));

    QFont small = boldFont(12);
    small.setBold(false);
    painter.setFont(small);
    painter.drawText(QRect(0, 230, pixmap.width() - 16, 24), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Orvelsuite 3.0.0"));
    painter.drawText(QRect(16, 230, pixmap.width(), 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("参照データを読み込んでいます…"));
    return pixmap;
}

QIcon AnimationFrame(int frame)
{
    // A gauge whose pointer sweeps across the scale frame by frame.
    static const std::array<QIcon, 6> frames = [] {
        std::array<QIcon, 6> icons;
        for (int i = 0; i < 6; ++i) {
            QPixmap pixmap(32, 32);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(kNavy, 2));
            painter.setBrush(Qt::white);
            painter.drawEllipse(QRectF(2, 2, 28, 28));
            painter.setPen(QPen(kSteel, 1));
            for (int tick = 0; tick <= 5; ++tick) {
                const double angle = std::numbers::pi * (1.25 - 0.3 * tick);
                const QPointF outer(16 + 12 * std::cos(angle), 16 - 12 * std::sin(angle));
                const QPointF inner(16 + 9 * std::cos(angle), 16 - 9 * std::sin(angle));
                painter.drawLine(inner, outer);
            }
            const double angle = std::numbers::pi * (1.25 - 0.3 * i);
            painter.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(16, 16), QPointF(16 + 10 * std::cos(angle), 16 - 10 * std::sin(angle)));
            painter.setBrush(kNavy);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPointF(16, 16), 2.5, 2.5);
            icons[std::size_t(i)] = QIcon(pixmap);
        }
        return icons;
    }();
    return frames[std::size_t(frame >= 0 && frame < 6 ? frame : 0)];
}

QIcon ToolbarGlyphIcon(const QString &glyph, const QColor &tile)
{
    QIcon icon;
    for (const int size : {18, 20, 36, 40}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const double edge = size / 20.0;
        QPainterPath path;
        path.addRoundedRect(QRectF(edge / 2, edge / 2, size - edge, size - edge), 3 * edge, 3 * edge);
        painter.fillPath(path, tile);
        painter.setPen(QPen(tile.darker(140), edge));
        painter.drawPath(path);
        painter.setPen(Qt::white);
        QFont font = boldFont(int(size * (glyph.size() > 1 ? 0.5 : 0.72)));
        if (glyph.size() > 1)
            font.setStretch(QFont::SemiCondensed);
        painter.setFont(font);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
