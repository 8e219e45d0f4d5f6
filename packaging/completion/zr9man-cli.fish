# fish completion for zr9man-cli: verbs, options, and the profile, scenery and mission names
# of the game folder (the one -C names, or the current folder).

# The verbs; each one's options follow below. A new verb is one more line in each place.
set -l verbs list select unselect save dump install installed uninstall backups restore find-games

# Prints the game folder's names of one kind (profiles, sceneries, missions), one a line.
function __zr9man_cli_names -a kind
    set -l program (command -s zr9man-cli); or return
    set -l folder .
    set -l words (commandline -opc)
    if set -l at (contains -i -- -C $words); and test (count $words) -gt $at
        set folder $words[(math $at + 1)]
    end
    $program -C $folder list --json 2>/dev/null |
        awk -v kind=$kind -f (path dirname (path dirname $program))/share/zr9man/zr9man-cli-names.awk 2>/dev/null
end

complete -c zr9man-cli -f
complete -c zr9man-cli -s h -l help -d 'Print the help and exit'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -s C -x -a '(__fish_complete_directories)' -d 'The game folder'

complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a list -d 'Print the profiles, cars, sceneries and missions'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a select -d 'Check profiles, add-ons and script options'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a unselect -d 'Uncheck profiles, add-ons and script options'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a save -d 'Save all changes into the game files'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a dump -d 'Print a file of the block format'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a install -d 'Install add-ons from zip archives and folders'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a installed -d 'List the add-ons and where they came from'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a uninstall -d 'Take add-ons out into ZR9Man-Backups'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a backups -d 'List every backup'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a restore -d 'Put back what a backup holds'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -a find-games -d 'Print the game folders found'
complete -c zr9man-cli -n "not __fish_seen_subcommand_from $verbs" -l version -d 'Print the version and exit'

complete -c zr9man-cli -n '__fish_seen_subcommand_from list dump install installed backups find-games' -l json -d 'Print one JSON object'
complete -c zr9man-cli -n '__fish_seen_subcommand_from dump install' -F
complete -c zr9man-cli -n '__fish_seen_subcommand_from install' -l dry-run -d 'Show what would be installed where, write nothing'
complete -c zr9man-cli -n '__fish_seen_subcommand_from install' -l replace -d 'Replace an installed add-on, keeping the old one'
complete -c zr9man-cli -n '__fish_seen_subcommand_from uninstall' -l and-save -d 'Take out a selected add-on too, then save'
complete -c zr9man-cli -n '__fish_seen_subcommand_from uninstall' -a '(__zr9man_cli_names sceneries; __zr9man_cli_names missions)' -d 'An add-on'
complete -c zr9man-cli -n '__fish_seen_subcommand_from restore; and not __fish_seen_subcommand_from originals career file' -a 'originals\t"The database and script before ZR9 Manager" career\t"A career from its backup" file\t"The database or script from a backup a restore kept"'
complete -c zr9man-cli -n '__fish_seen_subcommand_from career' -a '(__zr9man_cli_names profiles)' -d 'A profile'
complete -c zr9man-cli -n '__fish_seen_subcommand_from restore' -l dry-run -d 'Show what would be restored, write nothing'
complete -c zr9man-cli -n '__fish_seen_subcommand_from career' -l latest -d 'The newest career backup'
complete -c zr9man-cli -n '__fish_seen_subcommand_from select unselect' -l profile -x -a '(__zr9man_cli_names profiles)' -d 'A profile folder under ZR9-Saves'
complete -c zr9man-cli -n '__fish_seen_subcommand_from select unselect' -l scenery -x -a '(__zr9man_cli_names sceneries)' -d 'An add-on folder under AddOns/Sceneries'
complete -c zr9man-cli -n '__fish_seen_subcommand_from select unselect' -l mission -x -a '(__zr9man_cli_names missions)' -d 'A mission file under AddOns/Missions'
complete -c zr9man-cli -n '__fish_seen_subcommand_from select unselect' -l option -x -a 'SceneryBG WriteKM AdvancedStats' -d 'A menu script option'
complete -c zr9man-cli -n '__fish_seen_subcommand_from select unselect' -l all-profiles -d 'Every profile'
complete -c zr9man-cli -n '__fish_seen_subcommand_from select unselect' -l all-sceneries -d 'Every add-on scenery'
complete -c zr9man-cli -n '__fish_seen_subcommand_from select unselect' -l all-missions -d 'Every add-on mission'
complete -c zr9man-cli -n '__fish_seen_subcommand_from save' -l no-buy-all -d 'Do not mark every car and track as bought'
complete -c zr9man-cli -n '__fish_seen_subcommand_from save' -l dry-run -d 'Show what the save would change, write nothing'
complete -c zr9man-cli -n '__fish_seen_subcommand_from save' -l verbose -d 'With --dry-run, also the tables and rows'
complete -c zr9man-cli -n '__fish_seen_subcommand_from save' -l json -d 'Print one JSON object'
