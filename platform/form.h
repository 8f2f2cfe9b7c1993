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
    // Puts every control back to its design state and runs the load handler.
    // Runs before the window is shown.
    virtual void formLoad() {}
    // Returns false to keep the window open.
    virtual bool formQueryUnload() { return true; }
    // Runs once the window is closing; stop timers and let go of the board here.
    virtual void formUnload() {}

    void closeEvent(QCloseEvent *event) override;

private:
    bool loaded_ = false;
};

} // namespace platform
