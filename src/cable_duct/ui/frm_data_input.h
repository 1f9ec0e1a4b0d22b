#pragma once

// The cable entry dialog "ケーブルデータ編集": fills cable row gCableRow of
// the cable-duct sheet from the cable catalogue (kind, type, cores, size give
// the finished outer diameter and the approximate weight) or with typed
// texts. Application-modal: while it is open nothing else of the program
// takes input, so the row cannot change under it. Every way of closing
// takes the row's highlight away.

#include "cable_duct/cable_catalogue.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>

class CatalogueList;
class FrmCable;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class SheetTextBox;

class FrmDataInput : public QDialog
{
    Q_OBJECT
public:
    // Opens on row gCableRow of the sheet; parent is the dialog's owner.
    FrmDataInput(FrmCable &sheet, QWidget *parent = nullptr,
                 const CableCatalogue &catalogue = ReferenceCableCatalogue());
    ~FrmDataInput() override;

    int row() const { return m_row; }

    void cmdOK_Click();
    void cmdErase_Click();
    void cmdCancel_Click();

    std::array<QRadioButton *, 4> Opt種類 {};
    CatalogueList *cboCable = nullptr;
    CatalogueList *cbo芯数 = nullptr;
    CatalogueList *cboSize = nullptr;
    std::array<SheetTextBox *, 6> txtInputData {};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdErase = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void done(int result) override;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void Form_Unload();

    void Opt種類_Click(int kind);
    void fillLists(std::int16_t kind);
    void ShowCatalogueValues();
    void txtInputData_Change(int box);
    void moveFocusOnEnter(QWidget *from);

    QPointer<FrmCable> m_sheet;
    CableCatalogue m_catalogue;
    int m_row = 0;
    bool m_loading = false;
    bool m_unloaded = false;
    QButtonGroup *m_kinds = nullptr;
};
