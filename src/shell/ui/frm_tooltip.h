#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QTimer;

// A one-line hint beside the mouse cursor: borderless, above every window,
// never taking the focus, hidden again after its display time. One tip is
// shown each time the mouse comes to rest on an element: while ShowFlag is
// set every further ShowToolTip is ignored, and the caller clears ShowFlag
// when the mouse leaves the element.
class frmToolTip : public QWidget
{
    Q_OBJECT
public:
    explicit frmToolTip(QWidget *parent = nullptr);

    // Display time in milliseconds (5000 unless set).
    std::int32_t ShowTime() const { return m_showTime; }
    void setShowTime(std::int32_t milliseconds) { m_showTime = milliseconds; }

    bool ShowFlag() const { return m_showFlag; }
    // Clearing the flag also takes a visible tip off the screen at once.
    void setShowFlag(bool flag);

    // Offsets of the tip in pixels: PositionX is added to the tip's left
    // edge, PositionY to its distance below the cursor (24 unless set). Both
    // are kept in twips.
    std::int32_t PositionX() const;
    void setPositionX(std::int32_t pixels);
    std::int32_t PositionY() const;
    void setPositionY(std::int32_t pixels);
    std::int32_t positionXTwips() const { return m_positionX; }
    std::int32_t positionYTwips() const { return m_positionY; }

    // Shows text at the cursor, or hides the tip for an empty text.
    void ShowToolTip(const QString &text);
    // The same at a given cursor position (screen pixels).
    void showToolTipAt(const QString &text, const QPoint &cursor);

    QLabel *label() const { return m_label; }
    QTimer *timer() const { return m_timer; }
    double twipsPerPixelX() const { return m_twipsPerPixelX; }
    double twipsPerPixelY() const { return m_twipsPerPixelY; }

private:
    void expire();
    std::int32_t toTwips(std::int32_t pixels) const;
    std::int32_t toPixels(std::int32_t twips) const;

    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
    double m_twipsPerPixelX = 15.0;
    double m_twipsPerPixelY = 15.0;
    std::int32_t m_showTime = 5000;
    bool m_showFlag = false;
    std::int32_t m_positionX = 0;
    std::int32_t m_positionY = 0;
};
