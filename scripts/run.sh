#!/usr/bin/env bash
# Builds and runs the main program: the form container kvforms with the showcase form.
# With a display it opens the window; without one (or with --headless) it renders the
# form off screen to build/showcase.png and prints the event log of a short scripted
# session. Any arguments go to kvforms instead (see kvforms --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target kvforms kvlists
program=./build/release/apps/kvforms/kvforms

if (($#)); then
  exec "$program" "$@"
fi
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program" examples/showcase.kvform
fi
exec "$program" examples/showcase.kvform --headless --png build/showcase.png --script \
  'click Toppings Basil; click Toppings Olives; click Toppings Olives
   click Slot "12:00 – 12:30"; key Slot Down; key Slot PageDown
   click Extras "Garlic dip"; answer Slot.KeyPress KeyAscii=0; key Slot x
   set Toppings.Columns 0
   call Slot.ListItems.Add "Late night"; get Slot.ListItems.Count; get Slot.SelectedItem.Caption'
