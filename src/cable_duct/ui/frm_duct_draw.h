#pragma once

// The duct drawing "ケーブルダクト構造図": a fixed reference window with the
// structure drawing of the duct types and the table of the standard duct
// dimensions. Application-modal; it changes nothing on the sheet.

#include <QDialog>

class QPushButton;
class QTableWidget;

class FrmDuctDraw : public QDialog
{
    Q_OBJECT
public:
    explicit FrmDuctDraw(QWidget *parent = nullptr);

    QTableWidget *tblDuctSize = nullptr;
    QPushButton *cmdReturn = nullptr;
};
