import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools'))
import check_layers  # noqa: E402

FIXTURE = os.path.join(os.path.dirname(__file__), 'fixture')


class CheckLayersTest(unittest.TestCase):
    def test_reports_exactly_the_includes_against_the_order(self):
        # Upward from a wing, and from a wing into the shell; never same-line, downward, shell-side or
        # system includes, and the bridge taken out into the shell may include anything.
        self.assertEqual(check_layers.violations(FIXTURE), [
            'core/Planted.h:3: includes net/low/Wire.h (net/low) from core',
            'net/low/Wire.h:3: includes shell/Screen.h (the shell) from net/low',
        ])

    def test_levels_follow_the_longest_folder_and_the_exclusions(self):
        order = check_layers.LayerOrder(['a !a/x', 'a/b', 'c'])
        self.assertEqual(order.level_of('a/File.h'), 0)
        self.assertEqual(order.level_of('a/b/File.h'), 1)
        self.assertEqual(order.level_of('a/bb/File.h'), 0)
        self.assertIs(order.level_of('a/x/File.h'), check_layers.SHELL)
        self.assertIs(order.level_of('d/File.h'), check_layers.SHELL)
        self.assertEqual(order.level_of('c/deep/File.h'), 2)


if __name__ == '__main__':
    unittest.main()
