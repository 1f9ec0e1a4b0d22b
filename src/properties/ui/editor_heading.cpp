#include "properties/ui/editor_heading.h"

#include <QLabel>

EditorHeading::EditorHeading(const QString &labelName, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    const QColor colors[2] = {QColor(64, 64, 64), QColor(0, 0, 160)}; // shadow, then text
    for (int i = 0; i < 2; ++i) {
        m_labels[std::size_t(i)] = new QLabel(text, this);
        m_labels[std::size_t(i)]->setObjectName(QStringLiteral("%1_%2").arg(labelName).arg(i));
        m_labels[std::size_t(i)]->setFont(font);
        QPalette palette = m_labels[std::size_t(i)]->palette();
        palette.setColor(QPalette::WindowText, colors[i]);
        m_labels[std::size_t(i)]->setPalette(palette);
    }
    m_labels[1]->raise();
}

QSize EditorHeading::sizeHint() const
{
    return m_labels[1]->sizeHint() + QSize(2, 2);
}

void EditorHeading::resizeEvent(QResizeEvent *)
{
    const QSize size = m_labels[1]->sizeHint();
    m_labels[0]->setGeometry(QRect(QPoint(2, 2), size));
    m_labels[1]->setGeometry(QRect(QPoint(0, 0), size));
}
