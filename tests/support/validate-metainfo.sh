#!/bin/sh
# The metainfo as a software centre's own validator reads it, pedantic: any hint fails, not only an
# error. The one exception is the developer tag on a validator older than AppStream 1.0 (Debian 12
# has 0.16), which knows only the old <developer_name> and calls the new tag unknown.
set -u
file=$1
report=$(appstreamcli validate --no-net --pedantic "$file" 2>&1)
status=$?
echo "$report"
[ $status -eq 0 ] || exit 1
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
hints=$(echo "$report" | grep -E '^[IWEP]: ')
case "$version" in
    0.*) hints=$(echo "$hints" | grep -v -E '^I: [^:]+:[0-9]+: unknown-tag developer$') ;;
esac
if [ -n "$hints" ]; then
    echo "not clean:"
    echo "$hints"
    exit 1
fi
