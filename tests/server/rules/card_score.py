"""An owned card's score, as the card list tells it: the card master's base score times the growth rate of
the card's level in thousandths, rounded down, which is the score the client's card screens show for a
level. The card bonus a team's member takes from the cards it wears is the client's own sum of these."""


def at_level(base_score, growth_rate):
    return base_score * growth_rate // 1000
