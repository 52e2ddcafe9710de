"""The player's rank: every play gives rank points, and the rank is the highest whose experience the points
reach in the rank table; each rank reached gives its reward, and a rank allows its members so many level-cap
breaks (the rank table's limitBreakId). The points are chosen here, as the game's
server does not tell them: one a play and one more for every ten thousand of its score, at most
MOST_POINTS, so that a long run of plays climbs and no single play leaps."""

MOST_POINTS = 100


def play_points(score):
    return min(MOST_POINTS, 1 + score // 10000)


def rank(table, points):
    """table: [(rank, experience it takes)], lowest first."""
    return max((number for number, needed in table if needed <= points), default=1)


def ratio(table, points):
    """How far the points are from the rank toward the next, in percent; 100 at the last rank."""
    reached = rank(table, points)
    needs = dict(table)
    if reached + 1 not in needs:
        return 100
    base, step = needs[reached], needs[reached + 1] - needs[reached]
    return (points - base) * 100 // step


def allows_break(limit_breaks, table, points, breaks_done):
    """limit_breaks: {rank: breaks a member may have}. Whether one more break is within the rank's."""
    return breaks_done < limit_breaks.get(rank(table, points), 0)
