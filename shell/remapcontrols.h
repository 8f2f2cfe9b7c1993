// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The controls of the re-map dialog, laid out in reading order: the pasted
// table, the old and the new wiring with their polarities, the dialect, the
// new table, what each byte shows, the fault line and the buttons.
#include <QPlainTextEdit>

#include <functional>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace remap {

// The most characters a pasted table may have. Past it the box would take
// longer than a keystroke should to lay the text out; code tables are far
// shorter.
inline constexpr qsizetype TableLimit = 65536;

// The box of the pasted table. A paste or drop that would make the table
// longer than TableLimit is refused and told to `refused` with the length the
// table would have had.
class TableBox : public QPlainTextEdit {
public:
    explicit TableBox(QWidget *parent) : QPlainTextEdit(parent) {}

    std::function<void(qsizetype)> refused;

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

struct RemapControls {
    TableBox *table = nullptr;
    QLineEdit *fromLines = nullptr;
    QComboBox *fromPolarity = nullptr;
    QLineEdit *toLines = nullptr;
    QComboBox *toPolarity = nullptr;
    QComboBox *dialect = nullptr;
    QPlainTextEdit *result = nullptr;
    QPlainTextEdit *shows = nullptr;
    QLabel *fault = nullptr;
    QPushButton *copy = nullptr;
    QPushButton *close = nullptr;

    // Makes every control in the dialog and lays them out; Tab visits them
    // in the order above, the wiring rows included.
    void build(QDialog *dialog);

private:
    void buildInputs(QDialog *dialog);
    void buildResults(QDialog *dialog);
    void layOut(QDialog *dialog);
};

} // namespace remap
