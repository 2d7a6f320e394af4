#!/usr/bin/python3
"""Sunrise and sunset by astral 1.6 (Debian's python3-astral): the expected table of
tests/unit/warmth_sun_times_test.cpp.

Run: /usr/bin/python3 tests/oracles/sun_times.py
and paste what it prints over the tables in the test.

astral evaluates the sun at the moment it is given; it is given local noon of the date, the
moment the program's calculator uses too, so that the two differ only by rounding. Times are
minutes from the local midnight that starts the date (they may pass 1440 where the sun sets
after midnight).
"""
import datetime

import astral

# name, latitude, longitude (degrees, north and east positive)
PLACES = {
    "北京": (39.90, 116.41),
    "上海": (31.23, 121.47),
    "乌鲁木齐": (43.83, 87.62),
    "哈尔滨": (45.80, 126.53),
    "Longyearbyen": (78.22, 15.65),
    "Tromsø": (69.65, 18.96),
}

# place, date, UTC offset in minutes on that date
CHINA_DAYS = [(2026, 3, 20), (2026, 6, 21), (2026, 9, 23), (2026, 12, 21)]
ROWS = [(place, day, 480) for place in ("北京", "上海", "乌鲁木齐", "哈尔滨") for day in CHINA_DAYS]
# Norway keeps summer time from 29 March to 25 October 2026.
ROWS += [
    ("Longyearbyen", (2026, 3, 20), 60),
    ("Longyearbyen", (2026, 6, 21), 120),
    ("Longyearbyen", (2026, 12, 21), 60),
    ("Tromsø", (2026, 3, 20), 60),
    ("Tromsø", (2026, 5, 15), 120),
    ("Tromsø", (2026, 6, 21), 120),
    ("Tromsø", (2026, 9, 23), 120),
    ("Tromsø", (2026, 12, 21), 60),
]

SUN = astral.Astral()


def local_noon_utc(day, offset):
    return datetime.datetime(*day, 12, 0) - datetime.timedelta(minutes=offset)


def minutes_from_local_midnight(utc, day, offset):
    midnight_utc = datetime.datetime(*day) - datetime.timedelta(minutes=offset)
    return (utc.replace(tzinfo=None) - midnight_utc).total_seconds() / 60


def sun_day(place, day, offset):
    """('RisesAndSets', sunrise, sunset) or ('PolarDay'|'PolarNight', 0, 0)."""
    lat, lon = PLACES[place]
    noon = local_noon_utc(day, offset)
    try:
        rise = SUN.sunrise_utc(noon, lat, lon)
        sets = SUN.sunset_utc(noon, lat, lon)
    except astral.AstralError:
        # The sun stays on one side of the horizon all day: which side is told by its height
        # at noon (refraction included, as the horizon of 0.833 degrees below counts it).
        up = SUN.solar_elevation(noon, lat, lon) > -0.833
        return ("PolarDay" if up else "PolarNight", 0.0, 0.0)
    return ("RisesAndSets", minutes_from_local_midnight(rise, day, offset),
            minutes_from_local_midnight(sets, day, offset))


def first_day_with_sun_times(place, day, offset):
    """The first date after `day` on which the sun rises and sets."""
    date = datetime.date(*day)
    while True:
        date += datetime.timedelta(days=1)
        kind, rise, sets = sun_day(place, (date.year, date.month, date.day), offset)
        if kind == "RisesAndSets":
            return date, rise, sets


def main():
    print("// place, latitude, longitude, date, UTC offset (min), kind, sunrise, sunset (min)")
    for place, day, offset in ROWS:
        lat, lon = PLACES[place]
        kind, rise, sets = sun_day(place, day, offset)
        print('{"%s", %.2f, %.2f, {%d, %d, %d}, %d, SunDayKind::%s, %.2f, %.2f},'
              % (place, lat, lon, *day, offset, kind, rise, sets))
    print()
    print("// the first days the sun rises and sets again at Longyearbyen")
    for day, offset in (((2026, 6, 21), 120), ((2026, 12, 21), 60)):
        date, rise, sets = first_day_with_sun_times("Longyearbyen", day, offset)
        print("// after %d-%02d-%02d: %s, sunrise %.2f, sunset %.2f"
              % (*day, date.isoformat(), rise, sets))


if __name__ == "__main__":
    main()
