"""Plays the real game with real clicks: changes a setting, starts a game, takes a turn, leaves through the
side menu and quits by the back key. Every step waits for what the screen shows, never for a time."""

import json

from desktop import BUILD, PATIENCE_SECONDS, PLAY_BUTTON, Box, Desktop, Picture, atlas, wait_until

STAGE = Box(0, 0, 640, 960)
SCREENSHOT = BUILD / "play_a_turn.png"

SETTINGS_BUTTON = Picture("small-btn-setting", Box(520, 160, 95, 95))
FIVE_SETS = 505, 500
SETTINGS_OK = 580, 168

PILE = 320, 370
PILE_ARROW = Picture("turn-big", Box(315, 300, 20, 34))
MOVES_LEFT_BOX = 105, 545
OWN_SEAT = 60, 470
OWN_TABLE = Box(0, 570, 640, 170)
POP_UP_CORNER = 635, 855
CARDS_AFTER_DRAWING = 7

SIDE_MENU_BUTTON = Picture("sidemenu", Box(550, 770, 60, 60))
HOME_ICON = Picture("home", Box(368, 218, 64, 64))
FIRST_ALERT_BUTTON = 100, 545


def hand_card(slot):
    return Box(70 * slot, 750, 100, 100)


def holds_cards(desktop, count):
    """Only the last card of the hand lies uncovered."""
    return any(desktop.shows(Picture(name, hand_card(count - 1))) for name in atlas())


def is_computers_turn(desktop):
    """The dark box with the player's moves is hidden, and the light seat shows instead."""
    return min(desktop.colour_at(*MOVES_LEFT_BOX)) > 127


def has_pop_up(desktop):
    return desktop.colour_at(*POP_UP_CORNER) == (0, 0, 0)


def choose_five_sets(desktop):
    """No deal lets the computer reach that goal in the two turns that it may get."""
    desktop.click_picture(SETTINGS_BUTTON)
    wait_until("the settings", lambda: not desktop.shows(PLAY_BUTTON))
    desktop.click(*FIVE_SETS)
    wait_until("the chosen goal", lambda: desktop.is_gold_at(*FIVE_SETS))
    desktop.click(*SETTINGS_OK)


def tap_pile_when_invited(desktop):
    desktop.wait_for(PILE_ARROW)
    desktop.click(*PILE)


def draw_cards(desktop):
    """If the computer moves first it finds the player's table empty, and so opens no pop-up."""
    def has_drawn():
        return holds_cards(desktop, CARDS_AFTER_DRAWING)

    tap_pile_when_invited(desktop)
    wait_until("the first turn", lambda: has_drawn() or is_computers_turn(desktop))
    if not has_drawn():
        tap_pile_when_invited(desktop)
        wait_until("the drawn cards", has_drawn)


def lay_last_card(desktop):
    empty_table = desktop.grab(OWN_TABLE)
    desktop.click(*hand_card(CARDS_AFTER_DRAWING - 1).centre())
    desktop.click(*OWN_SEAT)
    wait_until("the card to leave the hand", lambda: holds_cards(desktop, CARDS_AFTER_DRAWING - 1))
    wait_until("the card on the table", lambda: desktop.grab(OWN_TABLE) != empty_table)


def end_turn(desktop):
    """The computer then plays until it is done, or until it asks something of the player."""
    desktop.click(*PILE)
    wait_until("the computer's answer", lambda: desktop.shows(PILE_ARROW) or has_pop_up(desktop))


def confirm_alert(desktop):
    wait_until("an alert", lambda: desktop.is_gold_at(*FIRST_ALERT_BUTTON))
    desktop.click(*FIRST_ALERT_BUTTON)


def leave_game(desktop):
    desktop.click_picture(SIDE_MENU_BUTTON)
    desktop.click_picture(HOME_ICON)
    confirm_alert(desktop)


def quit_by_back_key(desktop):
    desktop.wait_for(PLAY_BUTTON)
    desktop.press_back_key()
    confirm_alert(desktop)


def play(desktop):
    choose_five_sets(desktop)
    desktop.click_picture(PLAY_BUTTON)
    draw_cards(desktop)
    lay_last_card(desktop)
    end_turn(desktop)
    leave_game(desktop)
    quit_by_back_key(desktop)


def main():
    with Desktop() as desktop, desktop.run(BUILD / "dudedi") as game:
        try:
            play(desktop)
        except TimeoutError as failure:
            desktop.grab(STAGE).save(SCREENSHOT)
            raise SystemExit(f"{failure}; the screen is saved as {SCREENSHOT}") from None
        if status := game.wait(PATIENCE_SECONDS):
            raise SystemExit(f"the game ended with status {status}")
        store = json.loads((desktop.folder / "DudediCardGame" / "game_data.json").read_text())
        if store["gameData"].get("new_goal") != "MODE_5_SETS":
            raise SystemExit(f"the setting was not stored: {store}")
    print("The real game was played for a turn, left and quit, and it stored its setting.")


if __name__ == "__main__":
    main()
