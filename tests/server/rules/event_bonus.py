"""An event's member boosts: each boosted member of the team or the helper raises what the play
collects toward the event by its effect in percent."""


def effects(boosts, members):
    """The effect of each member in order; boosts: {member id: effect}, 0 for a member without."""
    return [boosts.get(member, 0) for member in members]


def raised(value, member_effects):
    return value * (100 + sum(effect for effect in member_effects if effect > 0)) // 100
