"""What a mission asks of one play, read from its action target ({"value": {"score": 3000}}), and how far a
play's end request goes toward it."""

import json
from dataclasses import dataclass

# The end request's value each kind of goal is measured by.
PLAY_VALUES = {"score": "score", "combo": "combo", "highestChain": "chain", "gold": "gold", "skill": "skill"}


@dataclass(frozen=True)
class MissionGoal:
    kind: str
    need: int

    @staticmethod
    def parse(action_target):
        """The goal of an action target text; None for an empty text, which asks for nothing."""
        if not action_target:
            return None
        target = json.loads(action_target)
        target = target.get("value", target)
        ((kind, need),) = target.items()
        return MissionGoal(kind, int(need))

    def reached_by(self, end_request):
        """The play's value toward the goal; a kind the request does not measure counts as none."""
        key = PLAY_VALUES.get(self.kind)
        return int(end_request.get(key, 0)) if key else 0

    def action_data(self, progress):
        """The progress as the client reads it: the first number of the text."""
        return json.dumps({self.kind: progress}, separators=(",", ":"))
