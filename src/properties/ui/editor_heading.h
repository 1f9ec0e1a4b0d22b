#pragma once

// The heading of a table editor: its text twice, a dark copy one pixel below
// and to the right of the light one, which gives it a shadow.

#include <QWidget>

#include <array>

class QLabel;

class EditorHeading : public QWidget
{
    Q_OBJECT
public:
    // labelName: the object name of the pair ("Label1" gives "Label1_0" and
    // "Label1_1").
    EditorHeading(const QString &labelName, const QString &text, QWidget *parent = nullptr);

    const std::array<QLabel *, 2> &labels() const { return m_labels; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::array<QLabel *, 2> m_labels {};
};
