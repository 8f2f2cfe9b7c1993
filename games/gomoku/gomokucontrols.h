// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The controls of the five-in-a-row window in their design state. The form
// builds a fresh set at each load, as a form's controls are created anew
// when it is opened again; its menus and timers live on the form.
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace platform {
class PictureBox;
}

namespace gomoku {

inline constexpr int LabelCount = 20;
// Twips of the status panel.
inline constexpr int PanelWidth = 2175;
inline constexpr int PanelHeight = 6735;
// The grid, the star points and the cursor ring (&H00BBGGRR&).
inline constexpr std::uint32_t Silver = 0x00C0C0C0;

struct GomokuControls {
    // Builds every control as a child of root, itself a child of form.
    void build(QWidget *form);

    QWidget *root = nullptr;
    QWidget *Line1 = nullptr; // the engraved rule under the menu bar

    platform::PictureBox *backpic = nullptr;
    QWidget *focusFrame = nullptr; // drawn over the board while it has the focus
    std::array<QLabel *, LabelCount> henLabel1{};
    std::array<QLabel *, LabelCount> lieLabel1{};
    QLabel *charLabelx = nullptr, *charlabely = nullptr;

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    QLabel *Label19 = nullptr, *Label18 = nullptr;
    QLabel *Label16 = nullptr, *Label14 = nullptr, *Label17 = nullptr, *Label15 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit *Text4 = nullptr, *Text3 = nullptr;
    QLabel *Label4 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    QLabel *Label11 = nullptr, *Label10 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QLabel *messagetext = nullptr;

private:
    void buildBoard();
    void buildPanel();
    void buildHeader();
    void buildTimes();
    void buildPosition();
    void buildSteps();
    void buildRules();
    void buildHistory();
    void buildMessage();
};

} // namespace gomoku
