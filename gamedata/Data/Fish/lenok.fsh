# Ленок (Brachymystax lenok)
system name:lenok
name:Ленок
caught name:ленка
maximal weight:5000
minimal weight:400
maximal depth:500
minimal depth:50
favourite depth:bottom-55:center-55:top-45
filter:3
status:1
force:7
endurance:240
accuracy:9
day activity:85
night activity:25
price:8
rate:100
valuable weight:600
power:50
experience:3
exp rate:60
<!nsd
живец:90:bio
Кузнечик:85:bio
Муха:70:bio
Червь:65:bio
Икра:80:bio
Лягушка:50:bio
blesna s:75:vertush
blesna m:85:vertush
blesna b:70:vertush
blesna m:80:kolebl
blesna b:95:kolebl
vobler m:80:minnow
vobler b:90:minnow
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
!pr>
end!Version-1.5
