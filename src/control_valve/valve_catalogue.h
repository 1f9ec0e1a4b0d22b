#pragma once

// Working with the valve catalogue (the gCv… tables of ValveSpec.dat):
// emptying a model or a maker, a snapshot of the whole catalogue to go back
// to, the rows of a model's Cv table, what choosing one of them puts into the
// control-valve sheet, and the notice that the catalogue changed (after the
// editor saved it or read it again), on which the sheet refreshes its lists.

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

// Catalogue bounds: makers 0..4 and models 0..9 in use (the tables hold one
// more of each), trim rows 0..21 in the file and row 22 in memory only.
inline constexpr int kCvLastMaker = 4;
inline constexpr int kCvLastModel = 9;
inline constexpr int kCvLastFileRow = 21;
inline constexpr int kCvLastRow = 22;

// Empties model `model` of maker `maker`: its name, FL, Fd, n, rangeability,
// characteristic (which then reads as 0) and rows 0..22.
void ClearCatalogueModel(int maker, int model);
// Empties maker `maker`: its name and its ten models.
void ClearCatalogueMaker(int maker);

// A copy of every catalogue table.
class ValveCatalogueSnapshot
{
public:
    // Takes the tables as they are now.
    static ValveCatalogueSnapshot take();
    // Puts the tables back to the snapshot.
    void restore() const;

    bool operator==(const ValveCatalogueSnapshot &) const = default;

private:
    std::vector<QString> m_texts;
};

// The characteristic index of a catalogue text: its leading number as a
// whole number (an empty or non-numeric text reads as 0); empty when it
// lies outside 0..5 or cannot be a whole number.
std::optional<int> CatalogueCharacteristic(const QString &text);

// Row k of the Cv table: the trim size filled with blanks to 10 characters,
// directly followed by the rated Cv (a longer trim size gets no blanks).
QString CvTableRowText(const QString &trimSize, const QString &ratedCv);
inline constexpr int kCvTableTrimWidth = 10;
// The 22 rows of a model (file rows 0..21).
QStringList CvTableRows(int maker, int model);

// What choosing row `row` of the Cv table of (maker, model) writes into the
// sheet: the trim size, the rated Cv, the rangeability of that trim as plain
// number text and, for maker 0's "81 " family up to a rated Cv of 0.056, the
// characteristic 1 ("Linear"); an index outside the catalogue raises
// CalcError.
struct CvTableChoice {
    QString trimSize;
    QString ratedCv;
    QString rangeability;
    std::optional<int> characteristic;
};
CvTableChoice ChooseCvTableRow(int maker, int model, int row);

// The notice that the catalogue tables changed as a whole. One instance for
// the process; its signal reaches the open windows that show the catalogue.
class ValveCatalogueNotifier : public QObject
{
    Q_OBJECT
public:
    static ValveCatalogueNotifier &instance();

signals:
    void catalogueChanged();

private:
    ValveCatalogueNotifier() = default;
};
// Sends the notice.
void NotifyValveCatalogueChanged();
