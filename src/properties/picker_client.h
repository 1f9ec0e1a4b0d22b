#pragma once

// The side of a calculation sheet that the small pickers (pipe size, flange
// rating, roughness, inlet shape, stress-concentration factor) read from and
// write into. A sheet implements PickerClient and registers itself under its
// CalcType while it is open; it opens a picker with OpenPicker, naming itself
// in the request. A picker writes only into the sheet that asked, and only
// while that sheet is still registered; it closes when the registration ends.
//
//     class FrmThermowell : public QWidget, private PickerClient { ... };
//     PickerClientRegistration m_pickers {CalcType::Thermowell, this};
//     ...
//     OpenPicker(PickerKind::PipeSize, {CalcType::Thermowell});
//
// The windows of the pickers register their openers (properties/ui); without
// one, OpenPicker does nothing and says so with false.

#include <QObject>
#include <QString>

#include <functional>

class PickerClient
{
public:
    virtual ~PickerClient() = default;

    // Assigns text to the box named boxName (its object name, e.g.
    // "txt配管内径"; an element of a box array as "txt管径比率_0"), so that
    // the box's change handling runs exactly as it does for typing. A sheet
    // without that box ignores the call.
    virtual void setPickedText(const QString &boxName, const QString &text) = 0;

    // The text of the box named boxName ("txt根元外径"), or the empty text
    // for a box the sheet does not have.
    virtual QString pickerBoxText(const QString &boxName) const;

    // The selected position of the list named listName ("cboBodySize"), or
    // -1 when nothing is selected or the sheet has no such list.
    virtual int pickerListIndex(const QString &listName) const;

    // The flange rating the sheet keeps with its record (the control-valve
    // sheet), exactly as listed by the rating picker (" JIS 10K"), and its
    // replacement after a choice.
    virtual QString flangeRatingText() const;
    virtual void setFlangeRatingText(const QString &text);
};

// The boxes and lists the pickers read and write (object names).
namespace PickedBox {
inline const QString kPipeInnerDiameter = QStringLiteral("txt配管内径");
inline const QString kUpstreamOuterDiameter = QStringLiteral("txt上流配管外径");
inline const QString kUpstreamWall = QStringLiteral("txt上流配管厚");
inline const QString kDownstreamOuterDiameter = QStringLiteral("txt下流配管外径");
inline const QString kDownstreamWall = QStringLiteral("txt下流配管厚");
inline const QString kValveBore = QStringLiteral("txt弁口径");
inline const QString kBodySizeList = QStringLiteral("cboBodySize");
inline const QString kPipeRoughness = QStringLiteral("txtPipeRoughness");
inline const QString kInletType = QStringLiteral("txtInletType");
inline const QString kInletDiameterRatio = QStringLiteral("txt管径比率_0");
inline const QString kInletConeAngle = QStringLiteral("txt円錐角度_0");
inline const QString kRootDiameter = QStringLiteral("txt根元外径");
inline const QString kStressFactor = QStringLiteral("txt応力集中係数");
} // namespace PickedBox

// Registers client as the open sheet of calcType, replacing an earlier one.
void RegisterPickerClient(const QString &calcType, PickerClient *client);
// Removes client wherever it is registered.
void UnregisterPickerClient(PickerClient *client);
// The open sheet of calcType, or nullptr.
PickerClient *PickerClientOf(const QString &calcType);

// Tells the pickers that a sheet's registration ended (it was removed or
// replaced), so that a picker opened for it closes unwritten.
class PickerClientEvents : public QObject
{
    Q_OBJECT
public:
    static PickerClientEvents &instance();

signals:
    void registrationEnded(PickerClient *client);
};

// Registration for the lifetime of a sheet.
class PickerClientRegistration
{
public:
    PickerClientRegistration(const QString &calcType, PickerClient *client);
    ~PickerClientRegistration();
    PickerClientRegistration(const PickerClientRegistration &) = delete;
    PickerClientRegistration &operator=(const PickerClientRegistration &) = delete;

private:
    PickerClient *m_client;
};

enum class PickerKind {
    PipeSize,     // nominal size and schedule: inner diameter, or outer diameter and wall
    FlangeRating, // flange rating: the valve bore of the sheet's body size
    Roughness,    // pipe kind: inner-surface roughness
    InletShape,   // inlet shape with its diameter ratio and cone angle
    StressFactor, // fillet radius: stress-concentration factor
};

// Who opens a picker: the CalcType of the asking sheet, and for the pipe-size
// picker on the control-valve sheet the pipe that receives the size (1
// upstream, 2 downstream).
struct PickerRequest {
    QString calcType;
    int pipeSide = 0;
};

using PickerOpener = std::function<void(const PickerRequest &request)>;

// Registers the window that opens for kind (an empty opener removes it).
void RegisterPickerOpener(PickerKind kind, PickerOpener opener);
// Opens the picker of kind for the request; false when no picker of that
// kind is registered.
bool OpenPicker(PickerKind kind, const PickerRequest &request);
// Forgets every opener (tests).
void ClearPickerOpeners();
