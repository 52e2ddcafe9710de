"""The macaron event's bonus stages: one opens for every INTERVAL macaron missions cleared, up to MOST of
them (the client's own counts), and one open waits until a bonus play clears it by collecting
NEED_MACARONS macarons; then the next opens once its missions are cleared. The macarons a bonus stage
asks for are chosen here, as the game's server does not tell them."""

INTERVAL = 5
MOST = 15
NEED_MACARONS = 30


def opened(current_mission):
    """The bonus stages the macaron missions cleared so far have opened."""
    return min(MOST, (current_mission - 1) // INTERVAL)


def appearing(current_mission, cleared):
    return cleared < opened(current_mission)
