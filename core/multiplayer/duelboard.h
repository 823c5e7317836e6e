#pragma once
// The duel board of one window: its own hidden field, the marks on the enemy field, and the
// rules for placing, marking and bombing. Both duel windows keep one each.
#include "core/game/gamestate.h"
#include "core/multiplayer/protocol.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vexmoor {

enum class OwnCell : std::uint8_t { Empty = 0, Victim = 1, Dragon = 2 };

constexpr int FirstOwnCell = 26;  // own cells are 26 to 50, enemy cells 1 to 25

struct DuelBoard {
    std::array<OwnCell, CellCount> OwnField{};      // index = own cell - 26
    std::int8_t VictimsLeft = 5;                    // may fall below 0
    std::int8_t DragonsLeft = 5;
    std::array<bool, CellCount> BombMarks{};        // index = enemy cell - 1
    std::int8_t BombMarkCount = 0;                  // not limited to 5
    std::array<int, 5> EnemyVictimCells{};          // 1 to 25 once a "[pos]" has been taken; 0 before
    std::array<int, 5> EnemyDragonCells{};
    std::string PeerNick;                           // Windows-1252 bytes as the peer sent them
};

// New game: empty own field, no marks, both counters 5. Enemy cells and PeerNick stay.
void ResetBoard(DuelBoard& board);

// Left click (Victim) or right click (Dragon) on own cell 26..50; returns the cell's new picture.
Picture PlaceOnOwnCell(DuelBoard& board, int ownCell, bool dragon);
// "Send battlefield" is possible with exactly five Victims and five Dragons.
bool ReadyToSend(const DuelBoard& board);
// The "[pos]" message of the own field.
std::string PositionsOf(const DuelBoard& board);

// Marking enemy cell 1..25: the new picture, the text of Label10 and whether BombIt is armed.
struct MarkChange {
    Picture picture;
    Text fieldsLeft;
    bool bombEnabled;
};
MarkChange ToggleMark(DuelBoard& board, int enemyCell);

// The bombing of the enemy field with the last positions received.
struct BombReport {
    std::vector<std::pair<int, Picture>> reveal;  // enemy cell 1..25 and its picture, in reveal order
    int victims = 0;                              // V: marked cells holding a Victim
    int dragons = 0;                              // D: marked cells holding a Dragon
    DuelOutcome outcome = DuelOutcome::Draw;
};
BombReport Bomb(const DuelBoard& board);

} // namespace vexmoor
