"""The macaron event's chance time: the player earns one every few plays of the event and starts it when it
likes; while it runs, a play's macarons are multiplied by its rate."""

from dataclasses import dataclass

RATE = 200  # hundredths: twice the macarons
NO_RATE = 100
EARNED_EVERY = 3  # plays of the event
SECONDS = 15 * 60  # as the client's confirmation tells the player


@dataclass(frozen=True)
class ChanceTime:
    plays: int  # of the event
    used: int  # chance times started
    end: int  # when the last one started ends, 0 before any

    @staticmethod
    def of(state):
        """The chance time of the player's event state (progress.event_state)."""
        return ChanceTime(state["plays"], state["chancesUsed"], state["chanceEnd"])

    def left(self):
        return self.plays // EARNED_EVERY - self.used

    def running(self, now):
        return now <= self.end

    def rate(self, now):
        return RATE if self.running(now) else NO_RATE

    def started(self, now):
        """The chance time after one more is started at now; None when none is left or one runs."""
        if self.left() <= 0 or self.running(now):
            return None
        return ChanceTime(self.plays, self.used + 1, now + SECONDS)

    def record(self, now):
        """The chance time as the prepares and its start answer it."""
        return {"value": self.rate(now), "valueDefault": RATE, "endTime": self.end, "restNum": self.left()}


def multiplied(macarons, rate):
    return macarons * rate // 100
