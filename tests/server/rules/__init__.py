"""The game's rules the local server keeps: what a play earns from the master tables the client downloads.
Each rule is a plain function or record of its own file, free of the store and of the wire; the play
answers (plays.py) apply them to the player store (progress.py)."""
