"""The gold a play earns for the helper it borrows: a member lent by a player the borrower follows pays
FOLLOW_GOLD, any other NON_FOLLOW_GOLD, once a day for each lender; a later play that day with the same
lender's member earns none, and the prepares tell the helper as rewarded.

The amounts are chosen here, as the game's server does not tell them: following pays twice what a
stranger's member does, so that following is worth it, and both are small beside the few hundred gold a
play collects itself, so that the bonus tops a play up rather than makes it."""

FOLLOW_GOLD = 100
NON_FOLLOW_GOLD = 50
DAY_SECONDS = 86400  # a UTC day, as the game server's day is not told


def offer():
    """The prepares' followBonusGold."""
    return {"follow": FOLLOW_GOLD, "nonFollow": NON_FOLLOW_GOLD}


def day(now):
    return now // DAY_SECONDS


def earned(is_follow, rewarded_today):
    return 0 if rewarded_today else FOLLOW_GOLD if is_follow else NON_FOLLOW_GOLD
