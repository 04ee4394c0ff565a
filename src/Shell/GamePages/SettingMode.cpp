/*
 * Builds the settings panel from tables: each SettingLine holds a label, its choices and the
 * functions that read and write the stored token. addLine turns such a table into a row of radio
 * buttons, with the stored choice selected and a handler that writes the new token at once. The
 * tiles flow into four columns, so a row must be filled up before the next one starts.
 */
#include "Shell/GamePages/SettingMode.h"

#include "Board/Basics/TextStyles.h"
#include "Engine/Controls/Label.h"
#include "Engine/Controls/Radio.h"
#include "Engine/Controls/TiledRows.h"
#include "Rules/Settings/StoredSettings.h"
#include "Rules/Settings/Tokens.h"
#include "Shell/GameButtons/ButtonSound.h"

#include <algorithm>

namespace dudedi {
namespace {

using namespace GameLogicZK;

/// Each row of tiles is one setting: its label, then its choices.
constexpr TileLayout TILES{.columns = 4, .verticalGap = -50, .topMargin = -20};
constexpr float intScale = 1.2F;

struct Choice {
    std::string label;
    std::string_view token;
};

// To add a setting, describe it in one of these and pass it to addLine. With a label in the first
// column, more than three choices would run on into a second row.
struct SettingLine {
    std::string label;
    std::vector<Choice> choices;
    std::string (*read)();
    void (*write)(std::string_view token);
    /// The choice that is shown when the stored token is none of these.
    int fallbackIndex = 0;
};

// The tables live as long as the program, which addLine relies on. An unknown token shows as Hard
// here, in line with getNewDifficultyByFlag, which treats it as not easy; with nothing stored, the
// getter returns the easy token and Easy is shown.
const SettingLine DIFFICULTY{.label = "Difficulty:",
                             .choices = {{"Easy", MODE_EASY}, {"Hard", MODE_HARD}},
                             .read = DataCenter::getNewDifficulty,
                             .write = DataCenter::setNewDifficulty,
                             .fallbackIndex = 1};

const SettingLine PLAYERS{.label = "#Players:",
                          .choices = {{"2P", MODE_2P}, {"3P", MODE_3P}, {"4P", MODE_4P}},
                          .read = DataCenter::getNewNumPlayerMode,
                          .write = DataCenter::setNewNumPlayerMode};

const SettingLine PROPERTY_GOAL{
    .label = "Goals:",
    .choices = {{"3 Sets", MODE_3_SETS}, {"4 Sets", MODE_4_SETS}, {"5 Sets", MODE_5_SETS}},
    .read = DataCenter::getNewGoalProperty,
    .write = DataCenter::setNewGoalProperty};

const SettingLine MONEY_GOAL{
    .label = "Goals:",
    .choices = {{"$30M", MODE_GOAL_30M}, {"$40M", MODE_GOAL_40M}, {"$50M", MODE_GOAL_50M}},
    .read = DataCenter::getNewGoalMoney,
    .write = DataCenter::setNewGoalMoney};

const SettingLine CARD_FADE{.label = "Card Fade:",
                            .choices = {{"Faster", MODE_CARD_FADE_FASTER},
                                        {"Fast", MODE_CARD_FADE_FAST},
                                        {"Slow", MODE_CARD_FADE_SLOW}},
                            .read = DataCenter::getCardFadeMode,
                            .write = DataCenter::setCardFadeMode,
                            .fallbackIndex = 1};

// Gives the position of the stored token among the choices: "MODE_3P" is index 1 of the players.
// An unknown token gives the fallback index, but nothing is written back, so the store keeps it
// until the player chooses.
int storedIndex(const SettingLine& line) {
    const auto stored = std::ranges::find(line.choices, line.read(), &Choice::token);
    return stored == line.choices.end() ? line.fallbackIndex
                                        : static_cast<int>(stored - line.choices.begin());
}

void addLabel(Node& tiles, const std::string& text) {
    tiles.add<Label>(text, GAME_ROBOTO25WHITE).setScale(intScale);
}

// Pads with empty nodes up to a multiple of four. Difficulty has a label and two choices, so one
// node is added; players has a label and three, so none is. This counts all tiles so far, so it
// relies on the rows before being full.
void fillRow(Node& tiles) {
    while (tiles.children().size() % TILES.columns != 0) {
        tiles.add<Node>();
    }
}

void addLine(Node& tiles, const SettingLine& line) {
    addLabel(tiles, line.label);
    // The radio buttons share one group, so that choosing one releases the others. The handler
    // keeps only a reference to the line, so a SettingLine made inside a function would be gone by
    // the time of a tap.
    const auto group = std::make_shared<ToggleGroup>(
        storedIndex(line), [&line](int index) { line.write(line.choices[index].token); });
    for (const Choice& choice : line.choices) {
        tiles.add<Radio>(choice.label, group, GAME_ROBOTO25WHITE).setScale(intScale);
    }
    fillRow(tiles);
}

} // namespace

SettingMode::SettingMode() : MenuPanel("Modes Setting") {
    addOkButton();
    Node& tiles = body().content().add<TiledRows>(size().width, TILES);
    addLine(tiles, DIFFICULTY);
    addLine(tiles, PLAYERS);
    // The stored game mode is read once, when the panel is built, and decides which of the two
    // goals can be changed here.
    addLine(tiles, DataCenter::getGameMode() == MODE_PROPERTY ? PROPERTY_GOAL : MONEY_GOAL);
    addLine(tiles, CARD_FADE);
    // The last row needs no padding, as no row follows it.
    addLabel(tiles, "Sound:");
    tiles.add<ButtonSound>();
}

} // namespace dudedi
