"""The tiers a running count passes: star totals, weekly score totals, tower points."""


def passed(tiers, before, after):
    """The (threshold, reward) tiers reached by going from before to after, lowest first; none when the
    count does not grow."""
    return [(threshold, reward) for threshold, reward in tiers if before < threshold <= after]
