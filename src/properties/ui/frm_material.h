#pragma once

// The material table editor "材料データ編集": the names and the temperature
// fits of the eight materials (gMaterialName, gMaterial). A material's fits
// enter the table when another material is chosen and when saving; the
// names only when saving, which writes Material.dat. A child window of the
// main window (an editor: no record, no printout; the main window offers the
// hard copy).

#include <QWidget>

#include <array>

class EditorHeading;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SheetTextBox;

class frmMaterial : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaterialCount = 8;
    static constexpr int kFitCount = 8;  // property × 2 + range: the columns of the grid
    static constexpr int kItemCount = 6; // lowest and highest temperature, a..d: the rows

    explicit frmMaterial(QWidget *parent = nullptr);

    int currentMaterial() const { return m_material; }
    bool modified() const { return m_modified; }

    // Stores the shown material's boxes, then shows material i.
    void optMaterial_Click(int i);
    // Stores the boxes, takes the names from the options and writes
    // Material.dat; false (after saying why) when it could not be written,
    // the names in gMaterialName as they were.
    bool cmdDataSave_Click();

    void StoreMaterialBoxes();
    void ShowMaterialBoxes();

    // The box of a fit (column) and an item (row).
    SheetTextBox *box(int fit, int item) const { return m_boxes[std::size_t(fit)][std::size_t(item)]; }

    std::array<QRadioButton *, kMaterialCount> optMaterial {};
    QGroupBox *Frame2 = nullptr;
    SheetTextBox *txtMaterialName = nullptr;
    QGroupBox *Frame1 = nullptr;
    QPushButton *cmdDataSave = nullptr;
    EditorHeading *Label7 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setModified(bool modified);
    void moveOnFrom(int fit, int item);

    std::array<std::array<SheetTextBox *, kItemCount>, kFitCount> m_boxes {};
    int m_material = 0;
    bool m_modified = false;
};
