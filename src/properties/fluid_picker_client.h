#pragma once

// The side of a calculation sheet that the fluid picker writes into. A sheet
// registers itself under its CalcType while it is open; the picker reaches
// open sheets only, through this registry, and never creates one.

#include <QString>

class FluidPickerClient
{
public:
    virtual ~FluidPickerClient() = default;

    // Assigns text to the property box named boxName (the box's object name,
    // e.g. "txt密度"), so that the box's change handling runs exactly as it
    // does for typing. A sheet without that box ignores the call.
    virtual void setPropertyText(const QString &boxName, const QString &text) = 0;

    // The text of the sheet's relative-humidity box "txt相対湿度"; a sheet
    // without one returns the empty text.
    virtual QString relativeHumidityText() const { return QString(); }
};

// Registers client as the open sheet of calcType, replacing an earlier one.
void RegisterFluidPickerClient(const QString &calcType, FluidPickerClient *client);
// Removes client wherever it is registered.
void UnregisterFluidPickerClient(FluidPickerClient *client);
// The open sheet of calcType, or nullptr.
FluidPickerClient *FluidPickerClientOf(const QString &calcType);

// Registration for the lifetime of a sheet.
class FluidPickerClientRegistration
{
public:
    FluidPickerClientRegistration(const QString &calcType, FluidPickerClient *client);
    ~FluidPickerClientRegistration();
    FluidPickerClientRegistration(const FluidPickerClientRegistration &) = delete;
    FluidPickerClientRegistration &operator=(const FluidPickerClientRegistration &) = delete;

private:
    FluidPickerClient *m_client;
};
