"""Anchor for the compound-file reader: olefile opens the file, lists every stream and reads each one.
Prints the median wall time in milliseconds over the given number of runs (interpreter start excluded)."""
import statistics
import sys
import time

import olefile


def read_all(path):
    with olefile.OleFileIO(path) as ole:
        total = 0
        for entry in ole.listdir(streams=True, storages=False):
            total += len(ole.openstream(entry).read())
        return total


def main():
    runs, path = int(sys.argv[1]), sys.argv[2]
    times = []
    for _ in range(max(1, runs)):
        start = time.perf_counter()
        read_all(path)
        times.append((time.perf_counter() - start) * 1000.0)
    print("%.6f" % statistics.median(times))


if __name__ == "__main__":
    main()
