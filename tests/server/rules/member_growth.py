"""A member's experience and level: a play gives each playing member experience, and the level follows the
experience table up to the member's level cap, the first cap level above its limit breaks. A row's
experience is what its level takes from the level below, and a member's experience counts within its
level, as the client reads both. At the cap the experience fills up to the next level's need and stops;
a member so full breaks the cap for the cap level's gold: the cap rises to the next, and the member steps
one level past the old cap with its experience at 0, as the member panel shows the break."""

from dataclasses import dataclass


def play_experience(score, erased):
    """The experience one member gains in a play: a point per hundred of the score and one per piece it
    erased."""
    return score // 100 + erased


@dataclass(frozen=True)
class Growth:
    level: int
    experience: int
    level_ups: int
    experience_next: int  # the experience the next level takes, 0 at the last


@dataclass(frozen=True)
class LevelTable:
    levels: dict  # {level: experience it takes from the level below}
    caps: list  # the cap levels, lowest first
    costs: dict  # {cap level: gold its break costs}

    @staticmethod
    def of(rows):
        """From the rows of the member experience table, whose cap levels are those with a gold cost."""
        return LevelTable({row["level"]: row["experience"] for row in rows},
                          sorted(row["level"] for row in rows if row["gold"]),
                          {row["level"]: row["gold"] for row in rows if row["gold"]})


def level_cap(caps, limit_breaks):
    return caps[min(limit_breaks, len(caps) - 1)]


def need(levels, level):
    """The experience that takes a member from the level to the next; 0 at the last level."""
    return levels.get(level + 1, 0)


def broken(levels, caps, level, experience, limit_breaks):
    """(level, experience, limit breaks) after a break, or None while the member is short of its cap or of
    the experience the cap fills up to, or the cap is the last."""
    cap = level_cap(caps, limit_breaks)
    if level < cap or experience < need(levels, level) or limit_breaks + 1 >= len(caps):
        return None
    return level + 1, 0, limit_breaks + 1


def grow(levels, cap, level, experience, gained):
    """Each level reached takes its experience off; at the cap the experience stops at the next level's
    need."""
    experience += gained
    reached = level
    while reached < cap and 0 < need(levels, reached) <= experience:
        experience -= need(levels, reached)
        reached += 1
    if reached >= cap:
        experience = min(experience, need(levels, reached))
    return Growth(reached, experience, reached - level, need(levels, reached))
