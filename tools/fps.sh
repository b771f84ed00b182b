    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
#    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
!    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
#    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
F    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
G    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
L    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
,    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
#    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
y    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
,    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
,    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
z    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
.    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
T    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
y    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
1    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
2    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
#    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
,    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
y    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
,    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
,    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
3    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
.    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
#    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
.    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
[    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
F    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
A    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
M    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
E    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
]    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
[    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
C    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
P    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
U    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
]    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
C    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
P    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
U    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
k    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
,    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
1    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
#    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
P    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
z    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
,    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
,    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
#    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
,    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
.    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
.    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
.    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
&    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
&    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
1    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
6    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
2    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
I    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
M    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
U    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
H    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
B    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
I    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
N    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
I    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
M    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
U    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
H    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
C    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
L    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
E    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
A    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
W    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
A    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
P    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
I    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
M    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
U    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
H    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
C    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
O    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
N    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
T    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
E    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
N    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
T    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
I    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
M    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
U    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
H    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
C    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
O    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
N    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
T    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
E    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
N    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
T    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
L    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
I    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
B    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
G    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
L    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
A    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
L    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
W    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
A    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
Y    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
O    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
F    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
T    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
W    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
A    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
E    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
1    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
G    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
A    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
L    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
L    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
I    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
U    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
M    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
D    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
I    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
V    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
E    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
;    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
[    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
]    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
|    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
|    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
>    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
&    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
2    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
;    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
1    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
;    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
;    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
[    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
]    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
&    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
&    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
k    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
k    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
'    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
'    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
E    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
X    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
I    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
T    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
z    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
5    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
4    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
9    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
6    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
1    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
8    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
1    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
9    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
2    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
;    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
z    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
%    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
*    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
z    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
#    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
*    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
z    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
2    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
4    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
[    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
@    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
]    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
2    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
>    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
|    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
'    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
[    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
9    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
.    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
]    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
*    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
'    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
|    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
'    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
'    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
2    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
=    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
z    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
2    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
4    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
[    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
@    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
]    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
y    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
x    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
y    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
\    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
1    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
2    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
(    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
+    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
3    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
0    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
\    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
I    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
M    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
R    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
U    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
H    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
F    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
P    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
_    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
F    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
L    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
A    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
G    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
S    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
t    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
z    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
2    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
>    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
v    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
/    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
|    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
'    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
^    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
'    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
)    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
h    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
i    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
z    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
+    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
u    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
:    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
c    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
l    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
-    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
w    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
b    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
p    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
;    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
$    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
{    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
g    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
#    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
f    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
r    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
a    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
m    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
s    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
*    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
     for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
}    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
"    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
d    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
o    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
n    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
e    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done

    for msaa in 0 4; do
        g=$(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" play --fixed-step --autoplay \
            --scene level12 --width "$w" --height "$h" --frames $((frames + 30)) --unpaced --stats \
            --msaa "$msaa" --data-dir "$tmp/$size-$msaa" 2>/dev/null | grep '^frames')
        echo "$size msaa $msaa${cpus:+ cpus $cpus}: clear-and-swap ${b} fps; game ${g#frames * }"
    done
