// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Every text of the five-in-a-row window. Numbers and names are filled in
// with QString::arg in one pass, so a name holding "%1" stays as typed.
#include <string_view>

namespace gomoku::texts {

using Text = std::u16string_view;

inline constexpr Text Caption = u"五子棋";

// Menus.
inline constexpr Text NewGame = u"新局(&N)";
inline constexpr Text TakeBack = u"悔一步棋(&H)";
inline constexpr Text Options = u"设置(&O)";
inline constexpr Text ModeComputer = u"人机大战(&C)";
inline constexpr Text ModeTwoPlayers = u"两人对垒(&P)";
inline constexpr Text BoardSize = u"棋盘大小(&S)";
inline constexpr Text Size19 = u"19X19";
inline constexpr Text Size17 = u"17X17";
inline constexpr Text Size15 = u"15X15";
inline constexpr Text Exit = u"退出(&X)";

// The mode label.
inline constexpr Text AgainstComputer = u"人机大战";
inline constexpr Text TwoPlayers = u"两人对垒";

// The status panel in its design state.
inline constexpr Text Panel = u"温馨提示";
inline constexpr Text StartTime = u"开始时间：";
inline constexpr Text CurrentTime = u"当前时间：";
inline constexpr Text Position = u"棋子的当前位置";
inline constexpr Text Row = u"所在行(Y)：";
inline constexpr Text Column = u"所在列(X)：";
inline constexpr Text Zero = u"0";
inline constexpr Text Steps = u"步数统计";
inline constexpr Text One = u"1:";
inline constexpr Text Two = u"2:";
inline constexpr Text Three = u"3:";
inline constexpr Text StepsDesign = u"共下了0步！";
inline constexpr Text AllowanceDesign = u"共可悔棋步";
inline constexpr Text UsedDesign = u"已经悔了步棋！";
inline constexpr Text LastMoveDesign = u"计算机上一步棋是(X,Y)！";
inline constexpr Text Rules = u"规则";
inline constexpr Text RuleText = u"执黑先下，双活三无限制，先连五者赢！";
inline constexpr Text History = u"**下棋历史记录**";
inline constexpr Text HistoryTip = u"显示所有的下棋的历史过程";
inline constexpr Text AxisX = u"X";
inline constexpr Text AxisY = u"Y";

// The panel as the game goes.
inline constexpr Text StepCount = u"共下了%1步！";
inline constexpr Text Allowance = u"共可以悔%1步棋。";
inline constexpr Text Remaining = u"您还可悔%1步棋！";
inline constexpr Text ComputerLast = u"计算机上一步棋是(%1,%2)！";
inline constexpr Text PlayerTwoLast = u"上一步棋是(%1,%2)！";
inline constexpr Text MouseHint = u"游戏者一用鼠标下子";
inline constexpr Text KeysHint = u"游戏者二用键盘←↑↓→,回车";
// Move number, mover, column, row.
inline constexpr Text RecordLine = u"\n%1.%2：(%3.%4)\n";

// Messages.
inline constexpr Text Occupied = u"对不起，该位置已有棋子，请换个位置下子！";
inline constexpr Text Thinking = u"计算机正在考虑下子的位置。。。。";
inline constexpr Text YourTurn = u"轮到您下棋子了，请选择位置落子吧！要考虑好哟！";
inline constexpr Text TurnOf = u"轮到%1下子!";
inline constexpr Text TurnOfPlayerOne = u"轮到%1下棋子了，请选择位置落子吧！";

// Names.
inline constexpr Text PlayerOneDefault = u"Player1";
inline constexpr Text PlayerTwoDefault = u"Player2";
inline constexpr Text ComputerName = u"Computer";
inline constexpr Text AskPlayerOne = u"请输入玩者一的尊姓大名：";
inline constexpr Text AskPlayerTwo = u"请输入玩者二的尊姓大名：";
inline constexpr Text Greeting = u"您好！ %1";
inline constexpr Text Versus = u"%1 VS %2";

// Boxes.
inline constexpr Text PlayerOneWon = u"厉害，您赢了！向更高的级别挑战！";
inline constexpr Text ComputerWon = u"我赢了，再试一盘吧？ ";
inline constexpr Text PlayerTwoWon = u"%1已经取胜！你俩再拼一盘？";
inline constexpr Text ResultTitle = u"已分胜负（在计算机和%1之间）";
inline constexpr Text DuelTitle = u"%1和%2血战！";
inline constexpr Text BoardFull = u"棋盘已经下满了，双方不分胜负！再下一盘吧？";
inline constexpr Text DrawTitle = u"不分胜负（在计算机和%1之间）";
inline constexpr Text NothingToTakeBack = u"唉，无棋可悔！";

// What a screen reader says of the board and of the point under its cursor.
inline constexpr Text BoardName = u"棋盘";
inline constexpr Text PointName = u"第%1行第%2列，%3";
inline constexpr Text EmptyPoint = u"空";
inline constexpr Text BlackStone = u"黑子";
inline constexpr Text WhiteStone = u"白子";
inline constexpr Text RowName = u"所在行(Y)";
inline constexpr Text ColumnName = u"所在列(X)";

} // namespace gomoku::texts
