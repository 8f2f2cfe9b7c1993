// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A top-level window with the life of a form: the object lives on after the
// window closes, and showing it again loads it anew, so its load handler runs
// again while the object's own members keep their values.
#include <QWidget>

namespace platform {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    bool isLoaded() const { return loaded_; }

    // Loads the window if it is not loaded, shows it modeless and brings it
    // to the front.
    void showModeless();

    // Closes the window as its close box does (unload handlers may refuse).
    bool unload();

protected:
    // Loads the window now, as its first showing would: for a window that is
    // loaded as it is made.
    void load();

    // Puts every control back to its design state and runs the load handler.
    // Runs before the window is shown.
    virtual void formLoad() {}
    // Returns false to keep the window open.
    virtual bool formQueryUnload() { return true; }
    // Runs once the window is closing; stop timers and let go of the board here.
    virtual void formUnload() {}

    void closeEvent(QCloseEvent *event) override;

    // Replaces the controls of the last load with a fresh set, made by
    // Controls::build(this). Controls is a struct of pointers whose `root`
    // widget holds every control of the set.
    template <typename Controls>
    void rebuildControls(Controls &controls)
    {
        retire(controls.root);
        controls = Controls{};
        controls.build(this);
    }

private:
    // The old controls may still be on the call stack of the handler that
    // closed the window: they leave the form at once, so no lookup by name
    // finds them, and are deleted once control returns to the event loop.
    static void retire(QWidget *root);

    bool loaded_ = false;
};

} // namespace platform
