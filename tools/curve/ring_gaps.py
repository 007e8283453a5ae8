"""Open runs around a ring of platform slots: shared by the stage generator and the curve tool."""

SLOTS = 18  # platform slots around a ring


def open_runs(platforms):
    """Widths of the open runs of a ring, in slots; a ring with no platforms has none."""
    if not any(platforms):
        return []
    platforms = list(platforms) + [False] * (SLOTS - len(platforms))
    first = platforms.index(True)
    runs, run = [], 0
    for k in range(1, SLOTS + 1):
        if platforms[(first + k) % SLOTS]:
            if run:
                runs.append(run)
            run = 0
        else:
            run += 1
    return runs
