#!/bin/bash
# Makes the distribution disk folder. The installer's packing list and file
# copying come with the installer; until then there is no disk to make.
echo "make dist: the distribution disk is made once the installer is complete; nothing to do yet." >&2
exit 0
