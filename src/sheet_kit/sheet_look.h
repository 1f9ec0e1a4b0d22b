#pragma once

// The look the sheets share: the title band at the top of a sheet (the
// colours of a property box are in box_appearance.h).

#include <QWidget>

class QLabel;

// The band "picタイトル枠" (background &HCCBBAA) with the sheet's title in
// "Century" twice: a white copy behind, one pixel up and to the left, and
// the title in front of it, so the title stands out shadowed.
class SheetTitleBand : public QWidget
{
    Q_OBJECT
public:
    // titleName and shadowName are the object names of the two labels.
    SheetTitleBand(const QString &title, const QString &titleName, const QString &shadowName,
                   QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    QLabel *shadow() const { return m_shadow; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_shadow;
};
