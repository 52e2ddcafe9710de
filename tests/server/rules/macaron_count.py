"""The macaron event's count: a play's macarons move the player's current mission; a mission reached gives
its reward and the next mission starts from the rest."""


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

