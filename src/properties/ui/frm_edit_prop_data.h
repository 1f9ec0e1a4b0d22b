#pragma once

// The fluid property table editor "物性データ編集": the 50 liquid and 50 gas
// records of gLiqProp and gGasProp, 24 text fields each, under the titles of
// the table shown. Edits enter the tables when the record or the table
// changes, when saving and when closing; the save writes Liqprop.dat and
// Gasprop.dat. A child window of the main window (an editor: no record, no
// printout; the main window offers the hard copy).

#include <QWidget>

#include <array>

class EditorHeading;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class SheetTextBox;

class frmEditPropData : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFieldCount = 24;
    static constexpr int kRecordCount = 50;

    explicit frmEditPropData(QWidget *parent = nullptr);

    // The table shown: 0 liquids, 1 gases.
    int shownTable() const { return m_table; }
    int currentRecord() const { return m_record; }
    bool modified() const { return m_modified; }

    // Stores the shown record, then shows the other table's record at the same
    // tab.
    void Option1_Click();
    void Option2_Click();
    // Stores the record shown so far (renaming its tab when its name changed)
    // and shows the record of the tab.
    void TabStrip1_Click(int tab);
    // Stores the shown record and writes both files; false (after saying
    // why) when a file could not be written.
    bool cmdSaveProp_Click();
    // Empties the record of the selected tab after a question.
    void cmdDeleteProp_Click();

    QTabBar *TabStrip1 = nullptr;
    QWidget *Picture1 = nullptr;
    std::array<QLabel *, kFieldCount> lblItemName {};
    std::array<SheetTextBox *, kFieldCount> txtItemData {};
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QLineEdit *txtFluidNo = nullptr;
    QPushButton *cmdSaveProp = nullptr;
    QPushButton *cmdDeleteProp = nullptr;
    EditorHeading *Label1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void storeBoxes();
    void showRecord();
    void showTable(int table);
    void switchTable(int table);
    void captionTabs();
    void setModified(bool modified);
    void moveFocus(int box);

    int m_table = 0;
    int m_record = 0;
    bool m_modified = false;
    bool m_switching = false;
};
