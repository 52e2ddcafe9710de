"""The macaron event's count: a play's macarons, raised by the chance time's rate while it lasts, move the
player's current mission; a mission reached gives its reward and the next mission starts from the rest."""

CHANCE_RATE = 200  # percent of the macarons while chance time lasts
CHANCE_EVERY = 3  # every this many plays of the event, a chance time comes
CHANCE_PLAYS = 2  # plays a chance time lasts


def macarons(base, chance):
    return base * CHANCE_RATE // 100 if chance else base


def advance(missions, mission_id, count, gained):
    """missions: {mission id: macarons needed}, ids from 1. Answers [(mission id, before, after, cleared)]
    of the missions the gained macarons touch, and the mission and count the player goes on with."""
    touched = []
    while gained > 0 and mission_id in missions:
        need = missions[mission_id]
        after = min(need, count + gained)
        gained -= after - count
        touched.append((mission_id, count, after, after >= need))
        if after < need:
            return touched, mission_id, after
        mission_id, count = mission_id + 1, 0
    return touched, mission_id, count


def chance_rest(plays):
    """The chance-time plays left when the event has been played this many times: after every
    CHANCE_EVERY plays come CHANCE_PLAYS in chance time."""
    place = plays % (CHANCE_EVERY + CHANCE_PLAYS)
    return CHANCE_EVERY + CHANCE_PLAYS - place if place >= CHANCE_EVERY else 0
