"""A tower mission's steps: each of its up to three action targets is a step, cleared once a play reaches
it, in order; a step cleared stays cleared."""

from rules.mission_goal import MissionGoal


def goals(tower_mission):
    found = []
    for step in (1, 2, 3):
        goal = MissionGoal.parse(tower_mission["actionTarget%d" % step])
        if goal is None:
            break
        found.append((step, goal, tower_mission["rewardId%d" % step]))
    return found


def cleared(tower_mission, base_step, end_request):
    """[(step, reward id)] the play clears beyond base_step: the steps are cleared in order, so a step
    the play misses ends the climb."""
    climbed = []
    for step, goal, reward in goals(tower_mission):
        if step <= base_step:
            continue
        if goal.reached_by(end_request) < goal.need:
            break
        climbed.append((step, reward))
    return climbed
