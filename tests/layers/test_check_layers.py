import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools'))
import check_layers  # noqa: E402

FIXTURE = os.path.join(os.path.dirname(__file__), 'fixture')


class CheckLayersTest(unittest.TestCase):
    def test_reports_exactly_the_includes_against_the_order_and_the_files_on_no_line(self):
        # Upward from a wing, and from a wing into the shell's line; never same-line, downward or system
        # includes, and the bridge the shell's line takes out of the lowest wing may include anything.
        # A room includes its own files, any room's shared wing and the rest of its line, never another
        # room; a shared wing includes other shared wings, never a room.
        self.assertEqual(check_layers.violations(FIXTURE), [
            'core/Planted.h:3: includes net/low/Wire.h (net/low) from core',
            'loose/Stray.cpp: on no line of layers.txt',
            'net/low/Wire.h:3: includes shell/Screen.h (shell) from net/low',
            'rooms/home/Home.h:3: includes rooms/shop/Shop.h (room rooms/shop) from room rooms/home',
            'rooms/shop/shared/Popup.h:3: includes rooms/home/Home.h (rooms/*) from rooms/*/shared',
        ])

    def test_levels_follow_the_longest_folder_or_file(self):
        order = check_layers.LayerOrder(['a', 'a/b', 'c a/x/Top.cpp'])
        self.assertEqual(order.level_of('a/File.h'), 0)
        self.assertEqual(order.level_of('a/b/File.h'), 1)
        self.assertEqual(order.level_of('a/bb/File.h'), 0)
        self.assertEqual(order.level_of('a/x/Top.h'), 0)
        self.assertEqual(order.level_of('a/x/Top.cpp'), 2)
        self.assertIs(order.level_of('d/File.h'), check_layers.NO_LINE)
        self.assertEqual(order.level_of('c/deep/File.h'), 2)

    def test_a_pattern_names_a_segment_and_a_last_star_makes_rooms(self):
        order = check_layers.LayerOrder(['a/*/shared a/*/*Args.*', 'a/*', 'a/low'])
        cases = {'a/home/shared/Part.h': (0, None), 'a/home/HomeArgs.h': (0, None),
                 'a/home/deep/HomeArgs.h': (1, 'a/home'), 'a/home/Home.cpp': (1, 'a/home'),
                 'a/shop/sharedness/Part.h': (1, 'a/shop'), 'a/low/Base.h': (2, None)}
        for rel, (level, room) in cases.items():
            with self.subTest(rel=rel):
                self.assertEqual(order.level_of(rel), level)
                self.assertEqual(order.room_of(rel), room)

    def test_libraries_are_read_from_the_lines_and_shared_by_adjacent_ones(self):
        order = check_layers.LayerOrder(['low: a', 'a/b', 'mid: c', 'mid: d', 'top: e a/x'])
        cases = {'a/File.cpp': 'low', 'a/b/File.cpp': 'low', 'c/File.cpp': 'mid', 'd/File.cpp': 'mid',
                 'e/File.cpp': 'top', 'a/x/File.cpp': 'top', 'f/File.cpp': 'top'}
        for rel, library in cases.items():
            with self.subTest(rel=rel):
                self.assertEqual(order.library_of(rel), library)
        self.assertEqual(order.level_of('d/File.cpp'), 3)

    def test_a_library_split_by_another_line_is_refused(self):
        with self.assertRaises(ValueError):
            check_layers.LayerOrder(['low: a', 'mid: b', 'low: c'])

    def test_sources_names_every_compiled_file_with_its_library(self):
        self.assertEqual(check_layers.sources(FIXTURE), [
            ('core', 'core/Base.cpp'), ('shell', 'core/bridges/Glue.cpp'), ('shell', 'loose/Stray.cpp'),
            ('core', 'net/low/Fine.cpp'), ('shell', 'shell/Screen.cpp'),
        ])


if __name__ == '__main__':
    unittest.main()
