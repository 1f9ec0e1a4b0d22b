#pragma once

// The valve catalogue editor "調節弁データ編集": five maker slots with ten
// model slots each; per model FL, Fd, n, rangeability, characteristic and a
// table of trim sizes with their rated Cv, shown 19 rows at a time. Edits go
// straight into the catalogue tables; "編集データを上書き保存" writes
// ValveSpec.dat, and closing without saving reads the file again.

#include "control_valve/valve_catalogue.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class SheetTextBox;

class FrmEditCVspec : public QWidget
{
    Q_OBJECT
public:
    explicit FrmEditCVspec(QWidget *parent = nullptr);

    // The window's name (gActiveFormName while it is active).
    static constexpr const char *kFormName = "frmEditCVspec";
    // Rows of the table shown at a time, and how far the second position of
    // the row window moves it.
    static constexpr int kShownRows = 19;
    static constexpr int kRowWindowShift = 4;

    int currentMaker() const { return m_maker; }
    int currentModel() const { return m_model; }
    bool isModified() const { return m_modified; }
    // The first catalogue row the boxes show: 0 or 4.
    int rowOffset() const { return m_rowOffset; }

    void optMaker_Click(int maker);
    void optModel_Click(int model);
    void cmdDeleteMaker_Click();
    void cmdDeleteModel_Click();
    // Saves when something was changed; false after a failed save (reported).
    bool cmdDataSave_Click();
    void VScroll1_Change(int position);

    std::array<QRadioButton *, kCvLastMaker + 1> optMaker {};
    std::array<QRadioButton *, kCvLastModel + 1> optModel {};
    std::array<QRadioButton *, 6> Option1 {};
    std::array<SheetTextBox *, kShownRows> txt内弁Size {};
    std::array<SheetTextBox *, kShownRows> txt弁Cv {};
    SheetTextBox *txtMaker = nullptr;
    SheetTextBox *txtModel = nullptr;
    SheetTextBox *txtFL = nullptr;
    SheetTextBox *txt弁Fd = nullptr;
    SheetTextBox *txtOrificeFactor = nullptr;
    SheetTextBox *txtRangeability = nullptr;
    QPushButton *cmdDeleteMaker = nullptr;
    QPushButton *cmdDeleteModel = nullptr;
    QPushButton *cmdDataSave = nullptr;
    QScrollBar *VScroll1 = nullptr;
    std::array<QLabel *, 2> Label7 {};

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void layOutControls();
    void connectHandlers();
    void Form_Load();

    // Shows the current model: its name, factors, characteristic and the
    // rows of the row window.
    void showModel();
    void showCharacteristic();
    void showRows();
    // Writes the boxes of the row window into the rows they show.
    void writeRows();
    // Empties model `model` of the current maker (table and boxes).
    void ClearModel(int model);
    void setModified(bool modified);
    void moveFocusOnEnter(QWidget *from);
    // Reads ValveSpec.dat again; when it cannot be read, says why and puts
    // back the catalogue of the last snapshot.
    void reloadCatalogue();

    QButtonGroup *m_makers = nullptr;
    QButtonGroup *m_models = nullptr;
    QButtonGroup *m_characteristics = nullptr;
    int m_maker = 0;
    int m_model = 0;
    int m_rowOffset = 0;
    bool m_modified = false;
    // The catalogue as the editor opened it or last saved it.
    ValveCatalogueSnapshot m_snapshot;
};
