"""A member's experience and level: a play gives each playing member experience, and the level follows the
experience table up to the member's level cap, the first cap level above its limit breaks. A member at
its cap breaks it for the cap level's gold: the cap rises to the next, and the member steps one level
past the old cap at that level's experience, as the member panel shows the break."""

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
    experience_next: int  # the experience of the next level; the current one's at the cap


@dataclass(frozen=True)
class LevelTable:
    levels: dict  # {level: experience it takes}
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


def broken(levels, caps, level, limit_breaks):
    """(level, experience, limit breaks) after a break, or None while the member is short of its cap or
    the cap is the last."""
    cap = level_cap(caps, limit_breaks)
    if level < cap or limit_breaks + 1 >= len(caps):
        return None
    return level + 1, levels[level + 1], limit_breaks + 1


def grow(levels, cap, level, experience, gained):
    """levels: {level: experience it takes}. The experience stops at the cap level's."""
    experience = min(experience + gained, levels[cap])
    reached = level
    while reached < cap and experience >= levels[reached + 1]:
        reached += 1
    return Growth(reached, experience, reached - level, levels[min(reached + 1, cap)])
