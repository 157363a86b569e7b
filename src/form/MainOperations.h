#pragma once
// What an area may ask of the whole main form: the operations whose steps
// span several areas. The main form runs them in one place each.
namespace wd {

class MainOperations {
public:
    // The windows are enumerated again and the list filled from them.
    virtual void Relist() = 0;
    // The list is filled again from the table as it stands.
    virtual void Refill() = 0;
    // The checks changed: the table recounts and every surface of the
    // window commands shows the new mode.
    virtual void ModeChanged() = 0;
    // The general settings, collected from every area that keeps some.
    virtual void SaveSettings() = 0;
    // Folds the form, or unfolds it over a fresh list.
    virtual void ToggleFold() = 0;
    // Any close request: the settings first, then the question.
    virtual void RequestClose() = 0;

protected:
    ~MainOperations() = default;
};

}  // namespace wd
