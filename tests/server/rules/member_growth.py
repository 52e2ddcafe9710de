"""A member's experience and level: a play gives each playing member experience, and the level follows the
experience table up to the member's level cap, the first cap level above its limit breaks."""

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


def level_cap(caps, limit_breaks):
    return caps[min(limit_breaks, len(caps) - 1)]


def grow(levels, cap, level, experience, gained):
    """levels: {level: experience it takes}. The experience stops at the cap level's."""
    experience = min(experience + gained, levels[cap])
    reached = level
    while reached < cap and experience >= levels[reached + 1]:
        reached += 1
    return Growth(reached, experience, reached - level, levels[min(reached + 1, cap)])
