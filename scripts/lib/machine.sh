# The settings of the whole machine that the kit's commands change as root:
# scripts/setup through sudo lowers net.ipv4.ip_unprivileged_port_start to
# 80 and keeps it so in /etc/sysctl.d/60-brivel.conf; scripts/test as root
# registers the i386 emulator where the kernel cannot run i386 programs.
# A check or a CI run that makes the commands change them puts back what it
# found: machine_save first, machine_restore at the end. Sourced by
# scripts/selfcheck and .ci/run; needs scripts/lib/i386.sh.

machine_port_file=/proc/sys/net/ipv4/ip_unprivileged_port_start
machine_sysctl_file=/etc/sysctl.d/60-brivel.conf

# Prints the settings, one a line.
machine_settings() {
  echo "net.ipv4.ip_unprivileged_port_start: $(cat "$machine_port_file" 2>/dev/null || echo unknown)"
  if [[ -e $machine_sysctl_file ]]; then
    echo "$machine_sysctl_file: $(tr '\n' ' ' <"$machine_sysctl_file")"
  else
    echo "$machine_sysctl_file: absent"
  fi
  if [[ -e $i386_entry ]]; then echo "i386 emulator: registered"; else echo "i386 emulator: not registered"; fi
}

# Keeps what the settings are now.
machine_save() {
  machine_saved=$(machine_settings)
  machine_saved_port=$(cat "$machine_port_file" 2>/dev/null)
  machine_saved_sysctl=""
  [[ -e $machine_sysctl_file ]] && machine_saved_sysctl=$(cat "$machine_sysctl_file")
  machine_saved_emulator=false
  [[ -e $i386_entry ]] && machine_saved_emulator=true
  return 0
}

# Puts back what machine_save found (root only: nothing to put back for a
# user, who cannot change them). Prints what it put back.
machine_restore() {
  [[ -n ${machine_saved:-} ]] || return 0
  ((EUID == 0)) || return 0
  local now
  now=$(cat "$machine_port_file" 2>/dev/null)
  if [[ -n $machine_saved_port && $now != "$machine_saved_port" ]]; then
    echo "put back: net.ipv4.ip_unprivileged_port_start $now -> $machine_saved_port"
    sysctl -q -w "net.ipv4.ip_unprivileged_port_start=$machine_saved_port"
  fi
  if [[ -z $machine_saved_sysctl && -e $machine_sysctl_file ]]; then
    echo "put back: $machine_sysctl_file removed"
    rm -f "$machine_sysctl_file"
  elif [[ -n $machine_saved_sysctl && $(cat "$machine_sysctl_file" 2>/dev/null) != "$machine_saved_sysctl" ]]; then
    echo "put back: $machine_sysctl_file"
    printf '%s\n' "$machine_saved_sysctl" >"$machine_sysctl_file"
  fi
  if ! $machine_saved_emulator && [[ -e $i386_entry ]]; then
    echo "put back: the i386 emulator's registration removed"
    i386_remove_emulator
  elif $machine_saved_emulator && [[ ! -e $i386_entry ]]; then
    echo "put back: the i386 emulator registered again"
    i386_register_emulator
  fi
  return 0
}

# Prints how the settings differ from what machine_save found; fails when
# they do.
machine_changes() {
  local now
  now=$(machine_settings)
  [[ $now == "$machine_saved" ]] && return 0
  diff <(echo "$machine_saved") <(echo "$now") | sed -n 's/^< /  found: /p; s/^> /  now:   /p'
  return 1
}
