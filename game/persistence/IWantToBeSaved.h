#pragma once
// A component that keeps durable state in the save store. The store calls Load() when it
// is created (with the scene); the component calls Vostrel::Save from its own Save()
// whenever that state changes.
class IWantToBeSaved {
public:
    virtual ~IWantToBeSaved() = default;
    // Reads own values through Vostrel::TryLoad and applies them.
    virtual void Load() = 0;
    // Stores own values through Vostrel::Save.
    virtual void Save() = 0;
};
